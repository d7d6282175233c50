#include "text_block_fakes.h"

#include <nlohmann/json.hpp>

#include "support/started_task.h"
#include "voice/character/voice_style.h"
#include "voice/character/voice_tuning.h"

namespace tavrin::test {

TuningData FakeTextBlockEngine::analysisOf(const std::string& text, const MoraParameter& values) {
  const QString whole = QString::fromStdString(text);
  std::vector<Sentence> sentences;
  QString piece;
  auto flush = [&] {
    if (piece.isEmpty()) return;
    std::vector<Mora> moras;
    for (int i = 0; i < piece.size(); ++i) {
      moras.emplace_back(QString(piece[i]).toStdString(), DevoiceTypeEnum::auto_, i == 0 ? values : MoraParameter());
    }
    sentences.emplace_back(
        Bos(), Eos(), std::nullopt,
        ImmutableList<AccentPhrase>{AccentPhrase(std::move(moras), 1, 1, Pause(PauseTypeEnum::eos, 0))});
    piece.clear();
  };
  for (QChar c : whole) {
    piece += c;
    if (c == QChar(0x3002)) flush();
  }
  flush();
  return TuningData(std::move(sentences));
}

QCoro::Task<std::optional<TuningData>> FakeTextBlockEngine::textToTuningData(Character character, std::string text) {
  ++analyses;
  analysedTexts.push_back(text);
  analysedFor.push_back(character.name());
  if (gateClosed_) co_await Gate{this};
  if (failAnalysis) throw std::runtime_error("analysis failed");
  if (answerNothing) co_return std::nullopt;
  co_return analysisOf(text, analysedValues);
}

QCoro::Task<std::vector<std::string>> FakeTextBlockEngine::getSplitTextList(std::string text) {
  splitTexts.push_back(text);
  if (gateClosed_) co_await Gate{this};
  if (failSplit) throw std::runtime_error("[Morvek Error: fake] : textToAnalyzedSentence()");
  if (splitAnswer) co_return *splitAnswer;
  std::vector<std::string> pieces;
  QString piece;
  for (QChar c : QString::fromStdString(text)) {
    piece += c;
    if (c == QChar(0x3002)) {
      pieces.push_back(piece.trimmed().toStdString());
      piece.clear();
    }
  }
  if (!piece.trimmed().isEmpty()) pieces.push_back(piece.trimmed().toStdString());
  co_return pieces;
}

QCoro::Task<std::string> FakeTextBlockEngine::tuningDataToJsonImStr(TuningData tuningData) {
  if (failConversion) throw std::runtime_error("conversion failed");
  co_return nlohmann::ordered_json{{"fake", tuningData.toJson()}}.dump();
}

QCoro::Task<TuningData> FakeTextBlockEngine::jsonImStrToTuningData(std::string stored, Character) {
  const auto json = nlohmann::ordered_json::parse(stored, nullptr, false);
  if (!json.is_object() || !json.contains("fake")) throw std::runtime_error("not an intermediate language");
  co_return TuningData::fromJson(json["fake"]);
}

QCoro::Task<std::vector<std::optional<TuningData>>> FakeTextBlockEngine::jsonImStrListToTuningData(
    std::vector<std::string> storedList, std::vector<Character> characters) {
  listReads.push_back(storedList.size());
  co_return co_await TextBlockEngine::jsonImStrListToTuningData(std::move(storedList), std::move(characters));
}

void FakeTextBlockEngine::openGate() {
  gateClosed_ = false;
  auto waiting = std::move(waiting_);
  waiting_.clear();
  for (auto handle : waiting) handle.resume();
}

Character makeCharacter(const std::string& name, double volume, double speed, double pitch, double emph,
                        const std::vector<std::tuple<std::string, std::string, double>>& styles) {
  std::vector<VoiceStyle> voiceStyles;
  for (const auto& [id, displayName, weight] : styles)
    voiceStyles.emplace_back(displayName, id, VoiceStyleComponent(), weight);
  VoiceTuning tuning(volume, pitch, speed, emph, VoiceTuning::defaultMiddlePauseMs, VoiceTuning::defaultLongPauseMs,
                     VoiceTuning::defaultSentencePauseMs, std::move(voiceStyles));
  return Character(name, "voice_" + name, true, Fusion(), std::move(tuning), Character::emptyIllust());
}

std::vector<TextBlock> blocksWithTexts(const std::vector<std::string>& texts) {
  std::vector<TextBlock> blocks;
  for (const auto& text : texts) {
    blocks.push_back(
        TextBlock().withCharacterKey("alice").withController(std::make_shared<TextEditingController>(text)));
  }
  return blocks;
}

TuningData makeTuning(int sentences, int phrases) {
  std::vector<Sentence> list;
  for (int s = 0; s < sentences; ++s) {
    std::vector<AccentPhrase> accentList;
    for (int p = 0; p < phrases; ++p) {
      accentList.emplace_back(ImmutableList<Mora>{Mora("ア"), Mora("イ")}, 1, 1, Pause(PauseTypeEnum::short_, 0),
                              BoundTypeEnum::phraseSimilar);
    }
    list.emplace_back(Bos(), Eos(), std::nullopt, std::move(accentList));
  }
  return TuningData(std::move(list));
}

TextBlocksWorld::TextBlocksWorld(int limit)
    : historyLimit(limit), store({log, characters, engine, [this] { return historyLimit; }}) {
  characters.characterMap().set("alice", makeCharacter("alice", 1.5, 1.0, 1.0, 1.0, {{"happy", "Happy", 0.2}}));
  characters.characterMap().set(
      "bob", makeCharacter("bob", 1.0, 1.0, 1.0, 1.0, {{"happy", "Joyful", 0.0}, {"sad", "Sad", 0.0}}));
  store.setTuningPane(&pane);
  editSubscription = store.edited().listen([this](const TextBlockEdit& edit) { edits.push_back(edit); });
}

std::shared_ptr<TextBlockNotifier> TextBlocksWorld::addBlock(const std::string& text, const std::string& character) {
  const int key =
      store.keyList().insertNewItem(character, static_cast<int>(store.keys().size()), SerifSliderParameter(), text);
  return store.notifierOf(key);
}

void TextBlocksWorld::run(QCoro::Task<void> task) {
  StartedTask<bool> started(asValue(std::move(task)));
  if (!started.done()) throw std::logic_error("the task did not complete at once");
  started.result();
}

}  // namespace tavrin::test
