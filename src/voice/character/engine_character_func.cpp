#include "voice/character/engine_character_func.h"

#include <nlohmann/json.hpp>

#include "voice/character/character_func.h"

namespace tavrin::EngineCharacterFunc {

EngineCharacter fromCharacter(const Character& character, const VoiceAssetManager& voices) {
  const VoiceAsset voice = CharacterFunc::voice(character, voices);
  std::vector<std::string> styleNames;
  for (const auto& style : voice.info().styles()) styleNames.push_back(style.name());
  return EngineCharacter{
      .engine = voice.engine(),
      .voiceKey = character.voiceName(),
      .vaxovdicKey = CharacterFunc::getVaxovdicKey(character, voices),
      .vaxoldicKey = CharacterFunc::getVaxoldicKey(character, voices),
      .fusionAdditionalKeys = character.fusion().additionalNameList(),
      .pitchBase = character.fusion().pitchBase(),
      .sampleRate = voice.info().samplesPerSec(),
      .playbackStart =
          voice.info().infoType() == InfoType::info ? PlaybackStartKind::bookmark : PlaybackStartKind::timelineOffset,
      .voiceTuning = character.tuning().toJson(),
      .styleNames = std::move(styleNames),
  };
}

}  // namespace tavrin::EngineCharacterFunc
