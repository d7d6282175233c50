#pragma once

#include <chrono>

#include "platform/signal.h"

namespace tavrin {

// One animated move of a scroll offset.
struct ScrollAnimation {
  double target = 0.0;
  std::chrono::milliseconds duration{0};

  bool operator==(const ScrollAnimation&) const = default;
};

// The block list's scroll position, shared by the list view and the key handling of block-select
// mode. The view reports its offset and extent through `setMetrics` and runs each animation that is
// asked for (with an ease-in-out curve); the model side reads the offset and asks for animations.
// UI thread only.
class ScrollController {
 public:
  double offset() const { return offset_; }
  double maxScrollExtent() const { return maxScrollExtent_; }
  void setMetrics(double offset, double maxScrollExtent) {
    offset_ = offset;
    maxScrollExtent_ = maxScrollExtent;
  }
  void animateTo(double target, std::chrono::milliseconds duration) {
    animationRequested_.publish(ScrollAnimation{target, duration});
  }
  Signal<ScrollAnimation>& animationRequested() { return animationRequested_; }

 private:
  double offset_ = 0.0;
  double maxScrollExtent_ = 0.0;
  Signal<ScrollAnimation> animationRequested_;
};

}  // namespace tavrin
