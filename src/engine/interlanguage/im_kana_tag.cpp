#include "engine/interlanguage/im_kana_tag.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/interlanguage/im_kana_error.h"

namespace tavrin {

std::string_view ImKanaTag::text(std::string_view tag) {
  if (tag.size() >= 2 && tag.front() == '(' && tag.back() == ')') return tag.substr(1, tag.size() - 2);
  return tag;
}

double ImKanaTag::parseReal(std::string_view text) {
  const std::string copy(text);
  char* end = nullptr;
  const double value = copy.empty() ? 0.0 : std::strtod(copy.c_str(), &end);
  if (copy.empty() || end != copy.c_str() + copy.size() || std::isspace(static_cast<unsigned char>(copy.front()))) {
    throw ImKanaError("Invalid number: " + copy);
  }
  return value;
}

int ImKanaTag::parseInteger(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw ImKanaError("Invalid number: " + std::string(text));
  }
  return value;
}

std::string ImKanaTag::formatReal(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
  return text;
}

std::string ImKanaTag::formatWeight(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

}  // namespace tavrin
