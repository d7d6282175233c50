#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace tavrin {

// The range a numeric field's editor keeps a value in, and for a real the number of decimals it
// keeps (negative: all of them). Reading a stored record does not apply it: a stored value is taken
// as it stands.
template <typename Value>
struct FieldLimits {
  Value min;
  Value max;
  int decimals = -1;
};

// A field that has no limits.
struct NoFieldLimits {};

namespace FieldLimitsFunc {
// `value` written as decimal text with `decimals` digits after the point and read back.
double roundToDecimals(double value, int decimals);

// `value` within [min, max]; a real not a number becomes min, and keeps the limits' decimals.
template <typename Value>
Value clamp(const FieldLimits<Value>& limits, Value value) {
  if constexpr (std::is_floating_point_v<Value>) {
    if (std::isnan(value)) return limits.min;
    const Value bounded = std::clamp(value, limits.min, limits.max);
    return limits.decimals < 0 ? bounded : static_cast<Value>(roundToDecimals(bounded, limits.decimals));
  } else {
    return std::clamp(value, limits.min, limits.max);
  }
}
}  // namespace FieldLimitsFunc

}  // namespace tavrin
