#pragma once

#include <chrono>
#include <functional>

namespace tavrin {

// A timer made by a Clock. Its action runs on the thread that owns the clock (the UI thread),
// never synchronously inside `start...`. Starting a running timer restarts it. Destroying the
// timer stops it.
class Timer {
 public:
  virtual ~Timer() = default;

  virtual void startOneShot(std::chrono::milliseconds delay, std::function<void()> action) = 0;
  virtual void startRepeating(std::chrono::milliseconds interval, std::function<void()> action) = 0;
  virtual void stop() = 0;
  virtual bool isActive() const = 0;
};

}  // namespace tavrin
