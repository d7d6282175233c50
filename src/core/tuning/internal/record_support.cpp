#include "core/tuning/internal/record_support.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace tavrin::tuning_detail {

std::string formatReal(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

}  // namespace tavrin::tuning_detail
