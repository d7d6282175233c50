#include "voice/character/character_func.h"

#include <charconv>

#include "voice/character/fusion_func.h"
#include "voice/voice_dic_enums.h"

namespace tavrin {

namespace {

constexpr std::uint32_t kPlaceholderColor = 0xFFFFFFFFu;
constexpr int kHighestIllustColor = 0xFFFFFF;

}  // namespace

VoiceAsset CharacterFunc::voice(const Character& character, const VoiceAssetManager& voices) {
  const auto& key = character.voiceName();
  return voices.contains(key) ? voices.at(key) : VoiceAsset::fromDicName(key);
}

std::string CharacterFunc::getVaxovdicKey(const Character& character, const VoiceAssetManager& voices) {
  const auto own = voice(character, voices);
  const auto fused = FusionFunc::additional(character.fusion(), voices);
  if (fused.empty()) return own.dicName();
  const auto& pitchBase = character.fusion().pitchBase();
  int position = -1;
  if (own.dicName() == pitchBase) {
    position = 0;
  } else if (fused.front().dicName() == pitchBase) {
    position = 1;
  }
  return own.dicName() + "-" + fused.front().dicName() + "-" + std::to_string(position);
}

std::vector<std::string> CharacterFunc::getVaxovdicKeyList(const Character& character,
                                                           const VoiceAssetManager& voices) {
  std::vector<std::string> keys{voice(character, voices).dicName()};
  for (const auto& asset : FusionFunc::additional(character.fusion(), voices)) keys.push_back(asset.dicName());
  return keys;
}

std::string CharacterFunc::getVaxoldicKey(const Character& character, const VoiceAssetManager& voices) {
  const auto fused = FusionFunc::additional(character.fusion(), voices);
  const auto& speaking = fused.empty() ? voice(character, voices) : fused.front();
  return std::string(dialectKey(speaking.info().dialect()));
}

bool CharacterFunc::isAvailable(const Character& character, const VoiceAssetManager& voices,
                                const LangAssetManager& langs) {
  return langs.contains(getVaxoldicKey(character, voices));
}

std::uint32_t CharacterFunc::getColorValue(const Character& character, const VoiceAssetManager& voices) {
  const auto& illustColor = character.userIllust()->bgColor();
  if (illustColor && *illustColor >= 0 && *illustColor <= kHighestIllustColor) {
    return static_cast<std::uint32_t>(*illustColor);
  }
  const std::string text = voice(character, voices).info().backgroundColor();
  std::uint32_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return kPlaceholderColor;
  return value;
}

}  // namespace tavrin
