#pragma once

#include "core/tuning/serif_slider_parameter.h"

namespace tavrin {

// Arithmetic on style maps. Every result keeps the receiver's key order and appends keys that only
// the other map has, in the other map's order.
namespace SerifStylesFunc {
// Keys in both: SerifStyleFunc::toAddUp; keys only in other: other's entry.
SerifStyleMap toAddUpStyles(const SerifStyleMap& styles, const SerifStyleMap& other);
// Keys in both: SerifStyleFunc::toSubtract. A key only the subtrahend holds is left out, so that
// adding the subtrahend back gives that style exactly the subtrahend's weight.
SerifStyleMap toSubtractStyles(const SerifStyleMap& styles, const SerifStyleMap& other);
// Keys in both: other's name with the receiver's value; keys only in other: other's entry.
SerifStyleMap toAddOnlyMissingStyles(const SerifStyleMap& styles, const SerifStyleMap& other);
// The same keys and names, every value 0.0.
SerifStyleMap toInitStyles(const SerifStyleMap& styles);
}  // namespace SerifStylesFunc

}  // namespace tavrin
