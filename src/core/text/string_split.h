#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

struct StringSplit {
  // Splits at every `separator`; an empty text gives one empty part, as does each empty field.
  static std::vector<std::string> split(std::string_view text, char separator);
};

}  // namespace tavrin
