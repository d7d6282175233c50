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

  bool operator==(const SentenceAnalyzeResultElm&) const = default;
};

}  // namespace tavrin
