#pragma once

#include <string>

namespace tavrin {

// The range and presentation of one tuning slider. step: the amount one wheel notch or arrow key
// moves the slider; fractionDigits: decimals shown.
struct TuningSliderSetting {
  std::string label;
  double max = 0.0;
  double min = 0.0;
  double defaultValue = 0.0;
  std::string unit;
  double step = 0.0;
  int fractionDigits = 0;

  bool operator==(const TuningSliderSetting&) const = default;
};

}  // namespace tavrin
