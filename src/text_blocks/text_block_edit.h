#pragma once

#include <optional>

namespace tavrin {

// What one change of a block's state touched: the block's key and, for an edit inside one
// sentence, that sentence's index (none when the whole block may have changed). A view redraws only
// that block, or only that sentence; unchanged subtrees of the tuning are shared with the previous
// state, so identity tells what else is the same.
struct TextBlockEdit {
  int key = -1;
  std::optional<int> sentenceIndex;

  bool operator==(const TextBlockEdit&) const = default;
};

}  // namespace tavrin
