#pragma once

#include <QRect>
#include <QString>
#include <optional>
#include <vector>

namespace tavrin {

// One display in the virtual desktop's logical coordinates. The visible frame leaves out panels
// and docks.
struct Display {
  QString name;
  QRect frame;
  QRect visibleFrame;
  double scaleFactor = 1.0;

  bool operator==(const Display&) const = default;
};

// Screen geometry. UI thread only.
class HostScreens {
 public:
  virtual ~HostScreens() = default;

  virtual std::vector<Display> displays() const = 0;
  // Nothing only while no screen is attached.
  virtual std::optional<Display> primaryDisplay() const = 0;
};

}  // namespace tavrin
