#pragma once

#include <string>

#include "text_blocks/tuning_for_output.h"

namespace tavrin::TuningJsonText {

// Appends the compact JSON of a block's stored tuning: the very bytes that CompactJsonText::appendValue
// writes for `tuning.toJson()`, without building that tree first (a project holds thousands of blocks
// with a value object for every mora).
void append(std::string& out, const TuningForOutput& tuning);

}  // namespace tavrin::TuningJsonText
