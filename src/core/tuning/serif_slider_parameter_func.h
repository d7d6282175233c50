#pragma once

#include "core/tuning/serif_slider_parameter.h"

namespace tavrin {

// Turning whole-line differences into absolute values and back. No limits, full precision; styles
// follow SerifStylesFunc (the receiver's order and names lead). Throws TuningError on clashing
// style names.
namespace SerifSliderParameterFunc {
SerifSliderParameter toAddUpParameter(const SerifSliderParameter& parameter, const SerifSliderParameter& other);
SerifSliderParameter toSubtractParameter(const SerifSliderParameter& parameter, const SerifSliderParameter& other);
}  // namespace SerifSliderParameterFunc

}  // namespace tavrin
