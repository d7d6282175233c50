#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/clock.h"

namespace tavrin {

// When a tooltip shows: after the pointer has come onto its owner and rested there for the wait.
// Leaving, a press or the end of a touch hides it at once and cancels a pending show; after a press
// it stays hidden until the pointer has left. UI thread only.
class TooltipWait {
 public:
  TooltipWait(Clock& clock, std::chrono::milliseconds wait, std::function<void(bool)> setVisible);

  // For owners that start the wait as the pointer enters.
  void pointerEntered();
  // For owners that start the wait at the first movement over them: an owner built anew under a
  // pointer that rests after a click (a button row rebuilt by its own button) then shows nothing
  // until the pointer moves.
  void pointerMoved();
  void pointerLeft();
  void pressed();

  bool isVisible() const { return visible_; }

 private:
  void setVisible(bool visible);

  std::chrono::milliseconds wait_;
  std::unique_ptr<Timer> timer_;
  std::function<void(bool)> setVisible_;
  bool visible_ = false;
  bool quietUntilLeft_ = false;  // pressed since the pointer came
};

}  // namespace tavrin
