#pragma once

#include <chrono>
#include <memory>

#include <QCoro/QCoroTask>

#include "platform/callback_awaiter.h"
#include "platform/clock.h"

namespace tavrin {

// Lets a coroutine wait on a Clock: `co_await Delay::after(clock, 500ms);` so that a test clock
// can drive it by hand.
struct Delay {
  static QCoro::Task<> after(Clock& clock, std::chrono::milliseconds delay) {
    std::unique_ptr<Timer> timer = clock.createTimer();
    Timer* raw = timer.get();
    co_await CallbackAwaiter<bool>(
        [raw, delay](auto complete) { raw->startOneShot(delay, [complete] { complete(true); }); });
  }
};

}  // namespace tavrin
