#pragma once

#include <QRect>
#include <QSize>
#include <vector>

#include "platform/host/host_screens.h"

namespace tavrin {

// Where a window goes on the screens.
namespace WindowPlacement {

// `size` centred in `area`.
QRect centredOn(QSize size, const QRect& area);

// `bounds` moved, and shrunk where it is larger, into the visible frame of the display it overlaps
// most, or of the nearest display when it overlaps none, so that a frame saved on a screen that is
// gone comes back where the user can reach it. Unchanged without displays.
QRect clampOntoDisplays(const QRect& bounds, const std::vector<Display>& displays);

}  // namespace WindowPlacement

}  // namespace tavrin
