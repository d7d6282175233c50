#pragma once

#include "platform/host/host_screens.h"

class QScreen;

namespace tavrin {

// Screen geometry from QGuiApplication's screens.
class QtHostScreens : public HostScreens {
 public:
  std::vector<Display> displays() const override;
  std::optional<Display> primaryDisplay() const override;

  static Display displayOf(const QScreen& screen);
};

}  // namespace tavrin
