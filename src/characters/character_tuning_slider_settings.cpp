#include "characters/character_tuning_slider_settings.h"

namespace tavrin {

const InsertionOrderedMap<TuningSliderSetting>& characterTuningSliderSettings() {
  static const InsertionOrderedMap<TuningSliderSetting> settings{
      {"volume", {"音量", 2.0, 0.0, 1.0, "[倍]", 0.01, 2}},
      {"speed", {"話速", 4.0, 0.5, 1.0, "[倍]", 0.01, 2}},
      {"pitch", {"高さ", 2.0, 0.5, 1.0, "[倍]", 0.01, 2}},
      {"emph", {"抑揚", 2.0, 0.0, 1.0, "[倍]", 0.01, 2}},
      {"middlePause", {"短ポーズ", 500.0, 80.0, 150.0, "[ms]", 1.0, 0}},
      {"longPause", {"長ポーズ", 2000.0, 80.0, 370.0, "[ms]", 1.0, 0}},
      {"sentencePause", {"文末ポーズ", 10000.0, 0.0, 800.0, "[ms]", 1.0, 0}},
  };
  return settings;
}

TuningSliderSetting styleSliderSetting(const std::string& displayName) {
  return {displayName, 1.0, 0.0, 0.0, "", 0.01, 2};
}

}  // namespace tavrin
