#pragma once

#include <string>

#include "core/tuning/serif_slider_parameter.h"
#include "core/tuning/tuning_data.h"

namespace tavrin {

// One snapshot of a block's undo or redo history: its text with the tuning and slider differences
// that belong to it. Equal when all three are equal by value.
struct TextBlockHistoryEntry {
  std::string text;
  TuningData tuning;
  SerifSliderParameter slider;

  bool operator==(const TextBlockHistoryEntry&) const = default;
};

}  // namespace tavrin
