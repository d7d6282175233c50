#pragma once

#include "controls/theme.h"

// The colours of the character screens, defined once.
namespace tavrin::theme::character {

// Card of a character that cannot be used (its language dictionary is missing, or it is not listed).
inline constexpr Argb invalid = grey::shade200;
// Card of the selected character: shade 100 at 50 %.
inline constexpr Argb selected = 0x80BABABA;
inline constexpr Argb cardHover = 0xFFF0F0F0;
inline constexpr Argb menuBackground = 0xE6F5F5F5;  // #F5F5F5 at 90 %
inline constexpr Argb standardLabel = grey::shade100;
inline constexpr Argb unsavedBadge = 0xFFE53935;
inline constexpr Argb settingsButtonOpen = 0xFFE0E0E0;

inline constexpr int fullListMinWidth = 240;
inline constexpr int smallListWidth = 52;
inline constexpr int iconSize = 40;
inline constexpr int iconCornerRadius = 4;
inline constexpr int paneMinHeight = 200;

}  // namespace tavrin::theme::character
