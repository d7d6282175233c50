#pragma once

#include <optional>

namespace tavrin {

// A run of playback: blocks `startBlock` to `endBlock` (just `startBlock` when none), starting at
// accent phrase `startPhrase` of the first; with `targetSentence`, only that sentence of
// `startBlock` is played, from `startPhrase` on. Blocks are positions in the editor's display order.
struct PlayRequest {
  int startPhrase = 0;
  int startBlock = 0;
  std::optional<int> endBlock;
  std::optional<int> targetSentence;

  bool operator==(const PlayRequest&) const = default;
};

}  // namespace tavrin
