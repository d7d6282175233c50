#include "platform/host/window_placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tavrin::WindowPlacement {

namespace {

std::int64_t overlapArea(const QRect& a, const QRect& b) {
  const QRect overlap = a.intersected(b);
  return overlap.isEmpty() ? 0 : std::int64_t{overlap.width()} * overlap.height();
}

std::int64_t squaredDistance(const QPoint& point, const QRect& area) {
  const std::int64_t dx = std::max({area.left() - point.x(), 0, point.x() - area.right()});
  const std::int64_t dy = std::max({area.top() - point.y(), 0, point.y() - area.bottom()});
  return dx * dx + dy * dy;
}

const Display& bestDisplay(const QRect& bounds, const std::vector<Display>& displays) {
  const Display* best = nullptr;
  std::int64_t bestOverlap = 0;
  for (const Display& display : displays) {
    const std::int64_t overlap = overlapArea(bounds, display.visibleFrame);
    if (overlap > bestOverlap) {
      best = &display;
      bestOverlap = overlap;
    }
  }
  if (best != nullptr) return *best;
  std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
  for (const Display& display : displays) {
    const std::int64_t distance = squaredDistance(bounds.center(), display.visibleFrame);
    if (distance < bestDistance) {
      best = &display;
      bestDistance = distance;
    }
  }
  return *best;
}

}  // namespace

QRect centredOn(QSize size, const QRect& area) {
  return QRect(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
               size.width(), size.height());
}

QRect clampOntoDisplays(const QRect& bounds, const std::vector<Display>& displays) {
  if (displays.empty()) return bounds;
  const QRect area = bestDisplay(bounds, displays).visibleFrame;
  const int width = std::min(bounds.width(), area.width());
  const int height = std::min(bounds.height(), area.height());
  const int x = std::clamp(bounds.x(), area.left(), area.left() + area.width() - width);
  const int y = std::clamp(bounds.y(), area.top(), area.top() + area.height() - height);
  return QRect(x, y, width, height);
}

}  // namespace tavrin::WindowPlacement
