#pragma once

#include <QString>

namespace tavrin {

// Range, step, decimals and texts of one slider. `max` > `min` and `step` > 0.
// `defaultValue` belongs to the slider's user; the control never reads it.
struct TuningSliderSetting {
  QString label;
  double max = 1;
  double min = 0;
  double defaultValue = 0;
  QString unit;
  double step = 0.01;
  int decimals = 2;

  bool operator==(const TuningSliderSetting&) const = default;

  TuningSliderSetting copyWith(double newMin, double newMax) const {
    TuningSliderSetting copy = *this;
    copy.min = newMin;
    copy.max = newMax;
    return copy;
  }
};

}  // namespace tavrin
