#include "core/record/field_limits.h"

#include <charconv>

namespace tavrin {

double FieldLimitsFunc::roundToDecimals(double value, int decimals) {
  // Through text, as an editor showing that many decimals would hold it.
  char buffer[400];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (written.ec != std::errc()) return value;
  double rounded = value;
  std::from_chars(buffer, written.ptr, rounded);
  return rounded;
}

}  // namespace tavrin
