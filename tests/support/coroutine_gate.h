#pragma once

#include <coroutine>
#include <utility>
#include <vector>

namespace tavrin::test {

// A gate for fakes of asynchronous services: `co_await gate.wait()` suspends while the gate is
// closed (`isOpen = false`) until the test calls `open`, which resumes the waiting coroutines in
// the order they arrived. Use on one thread.
class CoroutineGate {
 public:
  struct Awaiter {
    CoroutineGate* gate;
    bool await_ready() const noexcept { return gate->isOpen; }
    void await_suspend(std::coroutine_handle<> handle) { gate->waiting.push_back(handle); }
    void await_resume() const noexcept {}
  };
  Awaiter wait() { return Awaiter{this}; }
  void open() {
    isOpen = true;
    auto handles = std::move(waiting);
    waiting.clear();
    for (auto handle : handles) handle.resume();
  }
  bool isOpen = true;
  std::vector<std::coroutine_handle<>> waiting;
};

}  // namespace tavrin::test
