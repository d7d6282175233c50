#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/clock.h"

namespace tavrin {

// When a tooltip shows: after the pointer has rested on its owner for the wait; leaving, a press
// or the end of a touch hides it at once and cancels a pending show. UI thread only.
class TooltipWait {
 public:
  TooltipWait(Clock& clock, std::chrono::milliseconds wait, std::function<void(bool)> setVisible);

  void pointerEntered();
  void pointerLeft();
  void pressed() { pointerLeft(); }

  bool isVisible() const { return visible_; }

 private:
  void setVisible(bool visible);

  std::chrono::milliseconds wait_;
  std::unique_ptr<Timer> timer_;
  std::function<void(bool)> setVisible_;
  bool visible_ = false;
};

}  // namespace tavrin
