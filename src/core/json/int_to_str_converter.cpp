#include "core/json/int_to_str_converter.h"

#include <charconv>

#include "core/app_error.h"

namespace tavrin {

std::int64_t IntToStrConverter::fromJson(const std::string& text) {
  std::size_t begin = text.find_first_not_of(" \t\r\n");
  std::size_t end = text.find_last_not_of(" \t\r\n");
  if (begin == std::string::npos) throw ArgumentError("Invalid radix-10 number: \"" + text + "\"");
  const char* first = text.data() + begin;
  const char* last = text.data() + end + 1;
  if (*first == '+') ++first;
  std::int64_t value = 0;
  auto [stop, error] = std::from_chars(first, last, value);
  if (error != std::errc() || stop != last || first == last) {
    throw ArgumentError("Invalid radix-10 number: \"" + text + "\"");
  }
  return value;
}

}  // namespace tavrin
