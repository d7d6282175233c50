#include "voice/character/voice_style_func.h"

namespace tavrin {

std::vector<VoiceStyle> VoiceStyleFunc::loadForm(const VoiceAsset& voice, StyleDisplayNames names) {
  std::vector<VoiceStyle> styles;
  for (const auto& definition : voice.info().styles()) {
    styles.emplace_back(names == StyleDisplayNames::fill ? definition.displayName() : std::string(), definition.name(),
                        VoiceStyleComponent(voice.dicName(), definition.name(), 1.0, 1.0), 0.0);
  }
  return styles;
}

std::vector<VoiceStyle> VoiceStyleFunc::fusionForm(const VoiceAsset& voice) {
  std::vector<VoiceStyle> styles;
  for (const auto& definition : voice.info().styles()) {
    styles.emplace_back(definition.displayName(), definition.name(), VoiceStyleComponent(), 0.0);
  }
  return styles;
}

}  // namespace tavrin
