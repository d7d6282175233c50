#pragma once

#include <optional>
#include <string>

namespace tavrin {

// The four drop strips that lie over every list card, top to bottom.
enum class CardDropType { onHi, onHiMid, onLowMid, onLow };

namespace CardDropTypeFunc {

// Every list row is exactly this high; the strips cover it: 4 + 20 + 20 + 4.
inline constexpr int rowHeight = 48;

// "onHi" and so on.
std::string name(CardDropType type);
int stripHeight(CardDropType type);
// The strip under `y` (pixels from the top of the row); none outside 0..rowHeight-1.
std::optional<CardDropType> atY(int y);

}  // namespace CardDropTypeFunc

}  // namespace tavrin
