#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// One highlight element of a text analysis. Kept as the engine gives it; nothing in the editor
// uses it. The first two integers have no meaning the editor relies on; the last is a size.
struct HighlightAnalyzeResultElm {
  std::string text;
  std::int64_t value1 = 0;
  std::int64_t value2 = 0;
  std::int64_t size = 0;

  bool operator==(const HighlightAnalyzeResultElm&) const = default;
};

}  // namespace tavrin
