#pragma once

#include <QString>

#include "core/tuning/tuning_slider_setting.h"

namespace tavrin {

// Range, step, decimals and texts of one slider, as the controls show them. `max` > `min` and
// `step` > 0. `defaultValue` belongs to the slider's user; the control never reads it. The tuning
// model's TuningSliderSetting is the record of the slider tables; `of` brings a row of them here.
struct SliderSetting {
  QString label;
  double max = 1;
  double min = 0;
  double defaultValue = 0;
  QString unit;
  double step = 0.01;
  int decimals = 2;

  static SliderSetting of(const TuningSliderSetting& setting) {
    return SliderSetting{
        QString::fromStdString(setting.label), setting.max,  setting.min,           setting.defaultValue,
        QString::fromStdString(setting.unit),  setting.step, setting.fractionDigits};
  }

  bool operator==(const SliderSetting&) const = default;

  SliderSetting copyWith(double newMin, double newMax) const {
    SliderSetting copy = *this;
    copy.min = newMin;
    copy.max = newMax;
    return copy;
  }
};

}  // namespace tavrin
