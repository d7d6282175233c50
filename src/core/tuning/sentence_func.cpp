#include "core/tuning/sentence_func.h"

#include <stdexcept>
#include <vector>

#include "core/tuning/accent_phrase_func.h"

namespace tavrin {

namespace {

template <class Test>
bool anyMora(const Sentence& sentence, Test test) {
  for (const auto& phrase : sentence.accentList()) {
    for (const auto& mora : phrase.moraList()) {
      if (test(mora.parameter())) return true;
    }
  }
  return false;
}

std::size_t checkedIndex(int index, std::size_t size) {
  if (index < 0 || static_cast<std::size_t>(index) >= size) throw std::out_of_range("phrase index out of range");
  return static_cast<std::size_t>(index);
}

}  // namespace

std::string SentenceFunc::getYomi(const Sentence& sentence) {
  std::string yomi;
  for (const auto& phrase : sentence.accentList()) {
    for (const auto& mora : phrase.moraList()) yomi += mora.mora();
  }
  return yomi;
}

bool SentenceFunc::hasVolumeParameter(const Sentence& sentence) {
  return anyMora(sentence, [](const MoraParameter& p) { return p.volume().has_value(); });
}

bool SentenceFunc::hasSpeedParameter(const Sentence& sentence) {
  return anyMora(sentence, [](const MoraParameter& p) { return p.speed().has_value(); });
}

bool SentenceFunc::hasPitchParameter(const Sentence& sentence) {
  return anyMora(sentence, [](const MoraParameter& p) { return p.pitch().has_value(); });
}

bool SentenceFunc::hasEmphParameter(const Sentence& sentence) {
  return anyMora(sentence, [](const MoraParameter& p) { return p.emph().has_value(); });
}

bool SentenceFunc::hasStyleParameter(const Sentence& sentence, const std::string& styleKey) {
  return anyMora(sentence, [&](const MoraParameter& p) {
    const auto* value = p.styles().find(styleKey);
    return value != nullptr && value->has_value();
  });
}

Sentence SentenceFunc::setParamToFirstMora(const Sentence& sentence, const MoraParameter& parameter) {
  const AccentPhrase& first = sentence.accentList().at(0);
  const Mora& mora = first.moraList().at(0);
  AccentPhrase phrase = first.withMoraList(first.moraList().withAt(0, mora.withParameter(parameter)));
  return sentence.withAccentList(sentence.accentList().withAt(0, std::move(phrase)));
}

Sentence SentenceFunc::splitAccent(const Sentence& sentence, int phraseIndex, int splitIndex,
                                   PatternRegulationEnum regulation) {
  const std::size_t index = checkedIndex(phraseIndex, sentence.accentList().size());
  auto [first, second] = AccentPhraseFunc::split(sentence.accentList()[index], splitIndex, regulation);
  std::vector<AccentPhrase> phrases = sentence.accentList().toVector();
  phrases[index] = std::move(first);
  phrases.insert(phrases.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(second));
  return sentence.withAccentList(std::move(phrases));
}

Sentence SentenceFunc::joinAdjacentAccent(const Sentence& sentence, int phraseIndex, PatternRegulationEnum regulation) {
  const std::size_t count = sentence.accentList().size();
  const std::size_t index = checkedIndex(phraseIndex, count == 0 ? 0 : count - 1);
  std::vector<AccentPhrase> phrases = sentence.accentList().toVector();
  phrases[index] = AccentPhraseFunc::join(phrases[index], phrases[index + 1], regulation);
  phrases.erase(phrases.begin() + static_cast<std::ptrdiff_t>(index) + 1);
  return sentence.withAccentList(std::move(phrases));
}

}  // namespace tavrin
