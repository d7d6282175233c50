#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// An integer stored as its decimal text.
class IntToStrConverter {
 public:
  static std::string toJson(std::int64_t value) { return std::to_string(value); }
  // Fails with an ArgumentError when the text is not a decimal integer.
  static std::int64_t fromJson(const std::string& text);
};

}  // namespace tavrin
