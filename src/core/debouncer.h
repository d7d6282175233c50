#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/clock.h"

namespace tavrin {

// Runs an action once input has been quiet for a while: each `run` cancels the pending action,
// if any, and schedules the new one after the quiet period. The action runs on the clock's
// thread (the UI thread). Destroying the debouncer drops a pending action.
class Debouncer {
 public:
  explicit Debouncer(Clock& clock, std::chrono::milliseconds quietPeriod = std::chrono::milliseconds(500));

  void run(std::function<void()> action);

  std::chrono::milliseconds quietPeriod() const { return quietPeriod_; }

 private:
  std::chrono::milliseconds quietPeriod_;
  std::unique_ptr<Timer> timer_;
};

}  // namespace tavrin
