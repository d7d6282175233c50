#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

#include "platform/clock.h"

namespace tavrin::test {

// A clock that moves only when the test advances it. `advance` fires every timer that falls due
// in the interval, in order of due time (timers due at the same time in the order they were
// started), with `now()` set to each timer's due time while its action runs. Actions may start,
// stop or destroy timers. Use on one thread.
class ManualClock : public Clock {
 public:
  ManualClock();
  ~ManualClock() override;

  std::chrono::milliseconds now() const override;
  std::unique_ptr<Timer> createTimer() override;

  void advance(std::chrono::milliseconds by);
  std::size_t activeTimerCount() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace tavrin::test
