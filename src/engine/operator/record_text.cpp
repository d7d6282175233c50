#include "engine/operator/record_text.h"

#include <charconv>
#include <cmath>

namespace tavrin {

std::string RecordText::real(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  if (std::isfinite(value) && text.find_first_of(".eE") == std::string::npos) text += ".0";
  return text;
}

std::string RecordText::bytes(const std::vector<std::uint8_t>& bytes) {
  std::string text = "[";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(bytes[i]);
  }
  return text + "]";
}

std::size_t RecordText::combineHash(std::initializer_list<std::size_t> values) {
  std::size_t seed = 0;
  for (const std::size_t value : values) seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
  return seed;
}

}  // namespace tavrin
