#pragma once

#include <algorithm>

#include "controls/slider_setting.h"

namespace tavrin {

// Whether a slider's cell holds the absolute value or the difference from a base.
enum class SliderValueMode { absolute, difference };

// How a slider turns the number in its cell into the shown value and back.
struct TuningSliderValue {
  SliderSetting setting;
  SliderValueMode mode = SliderValueMode::absolute;
  double baseValue = 0;

  double absoluteValue(double selected) const {
    return mode == SliderValueMode::absolute ? selected : baseValue + selected;
  }
  // What the field and the slider show: the absolute value held in the range.
  double shownValue(double selected) const { return std::clamp(absoluteValue(selected), setting.min, setting.max); }
  // What goes back into the cell for a new shown value.
  double storedValue(double shown) const { return mode == SliderValueMode::absolute ? shown : shown - baseValue; }
};

}  // namespace tavrin
