#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// One sentence of a text analysis. The sentence is the byte range [offset, offset + size) of the
// UTF-8 form of `text`: both numbers count bytes, not characters.
struct SentenceAnalyzeResultElm {
  std::string text;
  std::int64_t offset = 0;
  std::int64_t size = 0;

  SentenceAnalyzeResultElm withText(std::string value) const { auto c = *this; c.text = std::move(value); return c; }
  SentenceAnalyzeResultElm withOffset(std::int64_t value) const { auto c = *this; c.offset = value; return c; }
  SentenceAnalyzeResultElm withSize(std::int64_t value) const { auto c = *this; c.size = value; return c; }

  bool operator==(const SentenceAnalyzeResultElm&) const = default;
};

}  // namespace tavrin
