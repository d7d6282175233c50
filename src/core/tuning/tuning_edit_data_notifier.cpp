#include "core/tuning/tuning_edit_data_notifier.h"

#include <vector>

#include "core/tuning/accent_phrase_func.h"
#include "core/tuning/internal/kana_text.h"
#include "core/tuning/sentence_func.h"
#include "core/tuning/tuning_error.h"

namespace tavrin {

namespace {

constexpr const char* kNoSentence = "存在しない文を指定しています。";
constexpr const char* kNoAccentPhrase = "存在しないアクセント句を指定しています。";
constexpr const char* kNoMora = "存在しないモーラを指定しています。";
constexpr const char* kUnsupported = "未対応です。";

bool isIndexOf(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

std::size_t at(int index) { return static_cast<std::size_t>(index); }

MoraParameter cleared(const MoraParameter& parameter, MoraParameterType type,
                      const std::optional<std::string>& styleId) {
  switch (type) {
    case MoraParameterType::volume:
      return parameter.withVolume(std::nullopt);
    case MoraParameterType::speed:
      return parameter.withSpeed(std::nullopt);
    case MoraParameterType::pitch:
      return parameter.withPitch(std::nullopt);
    case MoraParameterType::emph:
      return parameter.withEmph(std::nullopt);
    case MoraParameterType::style:
      break;
  }
  if (styleId) return parameter.withStyles(parameter.styles().withEntry(*styleId, std::nullopt));
  StyleWeightMap keysOnly;
  for (const auto& entry : parameter.styles()) keysOnly.set(entry.first, std::nullopt);
  return parameter.withStyles(std::move(keysOnly));
}

}  // namespace

TuningEditDataNotifier::TuningEditDataNotifier(TuningEditData initial) : cell_(std::move(initial)) {}

void TuningEditDataNotifier::init(std::optional<TuningData> internalTuning,
                                  std::optional<SerifSliderParameter> sliderParameter) {
  const TuningEditData& current = get();
  cell_.set(TuningEditData(internalTuning ? std::move(*internalTuning) : current.internalTuning(),
                           sliderParameter ? std::move(*sliderParameter) : current.sliderParameter()));
}

void TuningEditDataNotifier::setAccent(int sentenceIndex, int accentIndex, int accentUp, int accentDown) {
  const AccentPhrase& phrase = getAccentPhraseList(sentenceIndex).at(at(accentIndex));
  setAccentPhrase(sentenceIndex, accentIndex, phrase.withAccentUp(accentUp).withAccentDown(accentDown));
}

void TuningEditDataNotifier::splitAccent(int sentenceIndex, int accentIndex, int splitIndex,
                                         PatternRegulationEnum regulation) {
  setSentence(sentenceIndex,
              SentenceFunc::splitAccent(getSentence(sentenceIndex), accentIndex, splitIndex, regulation));
}

void TuningEditDataNotifier::jointAccent(int sentenceIndex, int accentIndex, JoinParameterUnit unit,
                                         PatternRegulationEnum regulation) {
  const Sentence& sentence = getSentence(sentenceIndex);
  const auto& phrases = sentence.accentList();
  if (accentIndex == static_cast<int>(phrases.size()) - 1) throw TuningError(kUnsupported);
  const std::size_t n = phrases.at(at(accentIndex)).moraList().size();
  Sentence joined = SentenceFunc::joinAdjacentAccent(sentence, accentIndex, regulation);
  if (unit == JoinParameterUnit::accentPhrase) {
    const AccentPhrase& phrase = joined.accentList()[at(accentIndex)];
    if (phrase.moraList().size() > n) {
      const Mora& seam = phrase.moraList()[n];
      AccentPhrase restarted = phrase.withMoraList(phrase.moraList().withAt(n, seam.withParameter(MoraParameter())));
      joined = joined.withAccentList(joined.accentList().withAt(at(accentIndex), std::move(restarted)));
    }
  }
  setSentence(sentenceIndex, std::move(joined));
}

void TuningEditDataNotifier::deleteAccent(int sentenceIndex, int accentIndex) {
  std::vector<AccentPhrase> phrases = getSentence(sentenceIndex).accentList().toVector();
  if (!isIndexOf(accentIndex, phrases.size())) throw TuningError(kNoAccentPhrase);
  phrases.erase(phrases.begin() + accentIndex);
  // Whichever phrase went, the one now last ends the sentence.
  if (!phrases.empty()) phrases.back() = phrases.back().withPause(Pause(PauseTypeEnum::eos, 0));
  setAccentPhraseList(sentenceIndex, std::move(phrases));
}

void TuningEditDataNotifier::setPause(int sentenceIndex, int accentIndex, PauseTypeEnum type, std::optional<int> msec) {
  const AccentPhrase& phrase = getAccentPhraseList(sentenceIndex).at(at(accentIndex));
  setAccentPhrase(sentenceIndex, accentIndex, AccentPhraseFunc::setPause(phrase, type, msec));
}

void TuningEditDataNotifier::setBosPause(int sentenceIndex, int msec) {
  const Sentence& sentence = getSentence(sentenceIndex);
  setSentence(sentenceIndex, sentence.withBos(sentence.bos().withMsec(msec)));
}

void TuningEditDataNotifier::setEosPause(int sentenceIndex, int msec) {
  const Sentence& sentence = getSentence(sentenceIndex);
  setSentence(sentenceIndex, sentence.withEos(sentence.eos().withMsec(msec)));
}

void TuningEditDataNotifier::setEos(int sentenceIndex, std::optional<EosEnum> eosType) {
  const Sentence& sentence = getSentence(sentenceIndex);
  setSentence(sentenceIndex, sentence.withEos(sentence.eos().withEosType(eosType.value_or(sentence.eos().eosType()))));
}

int TuningEditDataNotifier::setYomi(int sentenceIndex, int accentIndex, std::string_view yomi) {
  auto decoded = tuning_detail::decodeUtf8(yomi);
  if (decoded && tuning_detail::withoutSpaces(*decoded).empty()) return 0;
  const AccentPhrase& phrase = getAccentPhraseList(sentenceIndex).at(at(accentIndex));
  std::optional<AccentPhrase> replaced;
  try {
    replaced = AccentPhraseFunc::setYomi(phrase, yomi);
  } catch (const TuningError&) {
    return -1;
  }
  setAccentPhrase(sentenceIndex, accentIndex, std::move(*replaced));
  return 1;
}

void TuningEditDataNotifier::setDevoice(int sentenceIndex, int accentIndex, int moraIndex,
                                        std::optional<DevoiceTypeEnum> devoice) {
  const Mora& mora = getMoraList(sentenceIndex, accentIndex).at(at(moraIndex));
  setMora(sentenceIndex, accentIndex, moraIndex, mora.withDevoice(devoice.value_or(mora.devoice())));
}

void TuningEditDataNotifier::setVolume(std::optional<double> value, int sentenceIndex, int accentIndex, int moraIndex) {
  checkMoraIndexes(sentenceIndex, accentIndex, moraIndex);
  setParameter(sentenceIndex, accentIndex, moraIndex,
               getParameter(sentenceIndex, accentIndex, moraIndex).withVolume(value));
}

void TuningEditDataNotifier::setSpeed(std::optional<double> value, int sentenceIndex, int accentIndex, int moraIndex) {
  checkMoraIndexes(sentenceIndex, accentIndex, moraIndex);
  setParameter(sentenceIndex, accentIndex, moraIndex,
               getParameter(sentenceIndex, accentIndex, moraIndex).withSpeed(value));
}

void TuningEditDataNotifier::setPitch(std::optional<double> value, int sentenceIndex, int accentIndex, int moraIndex) {
  checkMoraIndexes(sentenceIndex, accentIndex, moraIndex);
  setParameter(sentenceIndex, accentIndex, moraIndex,
               getParameter(sentenceIndex, accentIndex, moraIndex).withPitch(value));
}

void TuningEditDataNotifier::setEmph(std::optional<double> value, int sentenceIndex, int accentIndex, int moraIndex) {
  checkMoraIndexes(sentenceIndex, accentIndex, moraIndex);
  setParameter(sentenceIndex, accentIndex, moraIndex,
               getParameter(sentenceIndex, accentIndex, moraIndex).withEmph(value));
}

void TuningEditDataNotifier::setStyle(const std::string& styleKey, std::optional<double> value, int sentenceIndex,
                                      int accentIndex, int moraIndex) {
  checkMoraIndexes(sentenceIndex, accentIndex, moraIndex);
  const MoraParameter& parameter = getParameter(sentenceIndex, accentIndex, moraIndex);
  setParameter(sentenceIndex, accentIndex, moraIndex,
               parameter.withStyles(parameter.styles().withEntry(styleKey, value)));
}

void TuningEditDataNotifier::setVolumeBar(double value) { sliderParameter(sliderParameter().withVolume(value)); }
void TuningEditDataNotifier::setSpeedBar(double value) { sliderParameter(sliderParameter().withSpeed(value)); }
void TuningEditDataNotifier::setPitchBar(double value) { sliderParameter(sliderParameter().withPitch(value)); }
void TuningEditDataNotifier::setEmphBar(double value) { sliderParameter(sliderParameter().withEmph(value)); }

void TuningEditDataNotifier::setStyleBar(const std::string& styleKey, double value) {
  const SerifSliderParameter& slider = sliderParameter();
  const SerifStyle* style = slider.styles().find(styleKey);
  if (style == nullptr) throw TuningError("no whole-line style \"" + styleKey + "\"");
  sliderParameter(slider.withStyles(slider.styles().withEntry(styleKey, style->withValue(value))));
}

void TuningEditDataNotifier::clearParameter(MoraParameterType type, const std::optional<std::string>& styleId) {
  const std::size_t count = get().internalTuning().sentenceList().size();
  for (std::size_t i = 0; i < count; ++i) clearSentenceParameter(type, static_cast<int>(i), styleId);
}

void TuningEditDataNotifier::clearSentenceParameter(MoraParameterType type, int sentenceIndex,
                                                    const std::optional<std::string>& styleId) {
  if (get().internalTuning().sentenceList().empty()) return;
  const Sentence& sentence = getSentence(sentenceIndex);
  std::vector<AccentPhrase> phrases;
  phrases.reserve(sentence.accentList().size());
  for (const auto& phrase : sentence.accentList()) {
    std::vector<Mora> moras;
    moras.reserve(phrase.moraList().size());
    for (const auto& mora : phrase.moraList()) {
      moras.push_back(mora.withParameter(cleared(mora.parameter(), type, styleId)));
    }
    phrases.push_back(phrase.withMoraList(std::move(moras)));
  }
  Eos eos = sentence.eos().withParameter(cleared(sentence.eos().parameter(), type, styleId));
  setSentence(sentenceIndex, sentence.withAccentList(std::move(phrases)).withEos(std::move(eos)));
}

void TuningEditDataNotifier::checkMoraIndexes(int sentenceIndex, int accentIndex, int moraIndex) const {
  const auto& phrases = getAccentPhraseList(sentenceIndex);
  if (!isIndexOf(accentIndex, phrases.size())) throw TuningError(kNoAccentPhrase);
  const auto& moras = phrases[at(accentIndex)].moraList();
  if (!isIndexOf(moraIndex, moras.size())) throw TuningError(kNoMora);
}

const Sentence& TuningEditDataNotifier::getSentence(int sentenceIndex) const {
  const SentenceList& sentences = get().internalTuning().sentenceList();
  if (!isIndexOf(sentenceIndex, sentences.size())) throw TuningError(kNoSentence);
  return sentences[at(sentenceIndex)];
}

void TuningEditDataNotifier::setSentence(int sentenceIndex, Sentence sentence) {
  const SentenceList& sentences = get().internalTuning().sentenceList();
  if (!isIndexOf(sentenceIndex, sentences.size())) throw TuningError(kNoSentence);
  sentenceList(sentences.withAt(at(sentenceIndex), std::move(sentence)));
}

void TuningEditDataNotifier::sentenceList(SentenceList sentenceList) {
  internalTuning(TuningData(std::move(sentenceList), ContentTypeEnum::imkana));
}

void TuningEditDataNotifier::internalTuning(TuningData internalTuning) {
  cell_.set(get().withInternalTuning(std::move(internalTuning)));
}

const ImmutableList<AccentPhrase>& TuningEditDataNotifier::getAccentPhraseList(int sentenceIndex) const {
  return getSentence(sentenceIndex).accentList();
}

void TuningEditDataNotifier::setAccentPhraseList(int sentenceIndex, ImmutableList<AccentPhrase> accentList) {
  setSentence(sentenceIndex, getSentence(sentenceIndex).withAccentList(std::move(accentList)));
}

void TuningEditDataNotifier::setAccentPhrase(int sentenceIndex, int accentIndex, AccentPhrase phrase) {
  setAccentPhraseList(sentenceIndex, getAccentPhraseList(sentenceIndex).withAt(at(accentIndex), std::move(phrase)));
}

const ImmutableList<Mora>& TuningEditDataNotifier::getMoraList(int sentenceIndex, int accentIndex) const {
  return getAccentPhraseList(sentenceIndex).at(at(accentIndex)).moraList();
}

void TuningEditDataNotifier::setMoraList(int sentenceIndex, int accentIndex, ImmutableList<Mora> moraList) {
  const AccentPhrase& phrase = getAccentPhraseList(sentenceIndex).at(at(accentIndex));
  setAccentPhrase(sentenceIndex, accentIndex, phrase.withMoraList(std::move(moraList)));
}

void TuningEditDataNotifier::setMora(int sentenceIndex, int accentIndex, int moraIndex, Mora mora) {
  setMoraList(sentenceIndex, accentIndex,
              getMoraList(sentenceIndex, accentIndex).withAt(at(moraIndex), std::move(mora)));
}

const MoraParameter& TuningEditDataNotifier::getParameter(int sentenceIndex, int accentIndex, int moraIndex) const {
  return getMoraList(sentenceIndex, accentIndex).at(at(moraIndex)).parameter();
}

void TuningEditDataNotifier::setParameter(int sentenceIndex, int accentIndex, int moraIndex, MoraParameter parameter) {
  const Mora& mora = getMoraList(sentenceIndex, accentIndex).at(at(moraIndex));
  setMora(sentenceIndex, accentIndex, moraIndex, mora.withParameter(std::move(parameter)));
}

const SerifSliderParameter& TuningEditDataNotifier::sliderParameter() const { return get().sliderParameter(); }

void TuningEditDataNotifier::sliderParameter(SerifSliderParameter sliderParameter) {
  cell_.set(get().withSliderParameter(std::move(sliderParameter)));
}

}  // namespace tavrin
