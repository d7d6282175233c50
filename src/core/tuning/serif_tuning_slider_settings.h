#pragma once

#include "core/tuning/insertion_ordered_map.h"
#include "core/tuning/tuning_slider_setting.h"

namespace tavrin {

// The whole-line slider table by key: "volume", "speed", "speed(expanded)", "pitch",
// "pitch(expanded)", "emph", "emph(expanded)", in that order. Built once on first use and never
// changed; safe to read from any thread.
const InsertionOrderedMap<TuningSliderSetting>& serifTuningSliderSettings();

}  // namespace tavrin
