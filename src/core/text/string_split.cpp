/*
 * Cuts text at a separator into owned strings; a separator at the very end leaves one more empty
 * part, so "a," gives "a" and "".
 */
#include "core/text/string_split.h"

namespace tavrin {

std::vector<std::string> StringSplit::split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const auto at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace tavrin
