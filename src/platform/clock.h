#pragma once

#include <chrono>
#include <memory>

#include "platform/timer.h"

namespace tavrin {

// Time and timers behind one interface, so that tests can advance time by hand. The real clock
// is QtClock; tests use the hand-advanced clock of the test support library.
class Clock {
 public:
  virtual ~Clock() = default;

  // Monotonic time since an arbitrary start of this clock.
  virtual std::chrono::milliseconds now() const = 0;

  virtual std::unique_ptr<Timer> createTimer() = 0;
};

}  // namespace tavrin
