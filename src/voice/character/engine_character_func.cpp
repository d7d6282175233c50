#include "voice/character/engine_character_func.h"

#include <nlohmann/json.hpp>

#include "voice/character/character_func.h"

namespace tavrin::EngineCharacterFunc {

EngineCharacter fromCharacter(const Character& character, const VoiceAssetManager& voices) {
  const VoiceAsset voice = CharacterFunc::voice(character, voices);
  std::vector<std::string> styleNames;
  for (const auto& style : voice.info().styles()) styleNames.push_back(style.name());
  return EngineCharacter{}
      .withEngine(voice.engine())
      .withVoiceKey(character.voiceName())
      .withVaxovdicKey(CharacterFunc::getVaxovdicKey(character, voices))
      .withVaxoldicKey(CharacterFunc::getVaxoldicKey(character, voices))
      .withFusionAdditionalKeys(character.fusion().additionalNameList())
      .withPitchBase(character.fusion().pitchBase())
      .withSampleRate(voice.info().samplesPerSec())
      .withPlaybackStart(voice.info().infoType() == InfoType::info ? PlaybackStartKind::bookmark
                                                                   : PlaybackStartKind::timelineOffset)
      .withVoiceTuning(character.tuning().toJson())
      .withStyleNames(std::move(styleNames));
}

}  // namespace tavrin::EngineCharacterFunc
