#include "text_blocks/operator_text_block_engine.h"

#include <vector>

#include "voice/character/character_func.h"

namespace tavrin {

namespace {

std::vector<std::string> styleNamesOf(const VoiceAsset& voice) {
  std::vector<std::string> names;
  for (const auto& style : voice.info().styles()) names.push_back(style.name());
  return names;
}

}  // namespace

EngineCharacter OperatorTextBlockEngine::toEngineCharacter(const Character& character,
                                                           const VoiceAssetManager& voices) {
  const VoiceAsset voice = CharacterFunc::voice(character, voices);
  return EngineCharacter{}
      .withEngine(voice.engine())
      .withVoiceKey(character.voiceName())
      .withVaxovdicKey(CharacterFunc::getVaxovdicKey(character, voices))
      .withVaxoldicKey(CharacterFunc::getVaxoldicKey(character, voices))
      .withFusionAdditionalKeys(character.fusion().additionalNameList())
      .withPitchBase(character.fusion().pitchBase())
      .withSampleRate(voice.info().samplesPerSec())
      .withVoiceTuning(character.tuning().toJson())
      .withStyleNames(styleNamesOf(voice));
}

QCoro::Task<std::optional<TuningData>> OperatorTextBlockEngine::textToTuningData(Character character,
                                                                                 std::string text) {
  co_return co_await engineOperator_.textToTuningData(toEngineCharacter(character, voices_), std::move(text));
}

QCoro::Task<std::vector<std::string>> OperatorTextBlockEngine::getSplitTextList(std::string text) {
  co_return co_await engineOperator_.getSplitTextList(std::move(text));
}

QCoro::Task<std::string> OperatorTextBlockEngine::tuningDataToJsonImStr(TuningData tuningData) {
  co_return co_await engineOperator_.tuningDataToJsonImStr(std::move(tuningData));
}

QCoro::Task<TuningData> OperatorTextBlockEngine::jsonImStrToTuningData(std::string stored, Character character) {
  co_return co_await engineOperator_.jsonImStrToTuningData(std::move(stored),
                                                           styleNamesOf(CharacterFunc::voice(character, voices_)));
}

}  // namespace tavrin
