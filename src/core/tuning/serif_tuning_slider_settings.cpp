#include "core/tuning/serif_tuning_slider_settings.h"

namespace tavrin {

const InsertionOrderedMap<TuningSliderSetting>& serifTuningSliderSettings() {
  static const InsertionOrderedMap<TuningSliderSetting> settings{
      {"volume", {"音量", 2.0, 0.0, 1.0, "[倍]", 0.01, 2}},
      {"speed", {"話速", 4.0, 0.5, 1.0, "[倍]", 0.01, 2}},
      {"speed(expanded)", {"話速", 5.0, 0.1, 1.0, "[倍]", 0.01, 2}},
      {"pitch", {"高さ", 2.0, 0.5, 1.0, "[倍]", 0.01, 2}},
      {"pitch(expanded)", {"高さ", 5.0, 0.1, 1.0, "[倍]", 0.01, 2}},
      {"emph", {"抑揚", 2.0, 0.0, 1.0, "[倍]", 0.01, 2}},
      {"emph(expanded)", {"抑揚", 5.0, 0.0, 1.0, "[倍]", 0.01, 2}},
  };
  return settings;
}

}  // namespace tavrin
