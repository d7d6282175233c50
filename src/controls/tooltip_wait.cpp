#include "controls/tooltip_wait.h"

namespace tavrin {

TooltipWait::TooltipWait(Clock& clock, std::chrono::milliseconds wait, std::function<void(bool)> setVisible)
    : wait_(wait), timer_(clock.createTimer()), setVisible_(std::move(setVisible)) {}

void TooltipWait::pointerEntered() {
  if (visible_ || quietUntilLeft_) return;
  timer_->startOneShot(wait_, [this] { setVisible(true); });
}

void TooltipWait::pointerMoved() {
  if (visible_ || quietUntilLeft_ || timer_->isActive()) return;
  timer_->startOneShot(wait_, [this] { setVisible(true); });
}

void TooltipWait::pointerLeft() {
  quietUntilLeft_ = false;
  timer_->stop();
  setVisible(false);
}

void TooltipWait::pressed() {
  timer_->stop();
  setVisible(false);
  quietUntilLeft_ = true;
}

void TooltipWait::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  if (setVisible_) setVisible_(visible);
}

}  // namespace tavrin
