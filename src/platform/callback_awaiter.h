#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tavrin {

// Turns a callback-style operation into something a coroutine can co_await. `start` receives a
// completion function to call exactly once with the result; it may call it at once (then the
// coroutine does not suspend) or later on the same thread.
template <typename T>
class CallbackAwaiter {
 public:
  using Complete = std::function<void(T)>;

  explicit CallbackAwaiter(std::function<void(Complete)> start) : start_(std::move(start)) {}

  bool await_ready() const noexcept { return false; }

  bool await_suspend(std::coroutine_handle<> handle) {
    auto state = state_;
    start_([state, handle](T value) {
      if (state->result) return;  // a second completion is ignored
      state->result.emplace(std::move(value));
      if (state->suspended) handle.resume();
    });
    if (state_->result) return false;
    state_->suspended = true;
    return true;
  }

  T await_resume() { return std::move(*state_->result); }

 private:
  struct State {
    std::optional<T> result;
    bool suspended = false;
  };
  std::function<void(Complete)> start_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace tavrin
