#include "voice/character/voice_tuning_func.h"

namespace tavrin {

SerifSliderParameter VoiceTuningFunc::toSerifSliderParameter(const VoiceTuning& tuning) {
  return SerifSliderParameter(tuning.volume(), tuning.speed(), tuning.pitch(), tuning.emph(), toSerifStyles(tuning));
}

SerifStyleMap VoiceTuningFunc::toSerifStyles(const VoiceTuning& tuning) {
  SerifStyleMap styles;
  for (const auto& style : tuning.styles()) styles.set(style.id(), SerifStyle(style.name(), style.value()));
  return styles;
}

VoiceTuning VoiceTuningFunc::toInitialized(const VoiceTuning& tuning) {
  std::vector<VoiceStyle> styles;
  styles.reserve(tuning.styles().size());
  for (const auto& style : tuning.styles()) styles.push_back(style.withValue(0.0));
  return VoiceTuning().withStyles(std::move(styles));
}

}  // namespace tavrin
