#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/tuning/mora.h"

namespace tavrin {

// The accent rise and fall positions of a phrase: accentUp, 1-based, of the first high mora (0 for
// none); accentDown, 1-based, of the last high mora of that first run (0 when it runs to the end).
struct AccentIndexes {
  int accentUp = 0;
  int accentDown = 0;
  bool operator==(const AccentIndexes&) const = default;
};

// Conversions used when the user edits an accent phrase by hand. Pure functions.
struct AccentConverter {
  // Cuts a kana reading (hiragana or katakana, ー and ゜; spaces are ignored) into katakana moras with
  // devoicing auto and empty parameters. Nothing when the reading holds any other character or a lone
  // ゜; an empty list for a reading of spaces only.
  static std::optional<std::vector<Mora>> yomiToMoraList(std::string_view yomi);

  // One entry per mora, true for a high mora. Only the first run of high moras counts.
  static AccentIndexes accentPatternDataToAccentIndexes(const std::vector<bool>& pattern);
};

}  // namespace tavrin
