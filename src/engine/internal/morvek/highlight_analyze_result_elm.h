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

  HighlightAnalyzeResultElm withText(std::string value) const { auto c = *this; c.text = std::move(value); return c; }
  HighlightAnalyzeResultElm withValue1(std::int64_t value) const { auto c = *this; c.value1 = value; return c; }
  HighlightAnalyzeResultElm withValue2(std::int64_t value) const { auto c = *this; c.value2 = value; return c; }
  HighlightAnalyzeResultElm withSize(std::int64_t value) const { auto c = *this; c.size = value; return c; }

  bool operator==(const HighlightAnalyzeResultElm&) const = default;
};

}  // namespace tavrin
