#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>

#include <QCoro/QCoroTask>

namespace tavrin::test {

// Starts a task and keeps its outcome (value or exception) for the test to look at once the
// event loop has run it to its end.
template <typename T>
class StartedTask {
 public:
  explicit StartedTask(QCoro::Task<T> task) : state_(std::make_shared<State>()), runner_(run(std::move(task), state_)) {}

  bool done() const { return state_->done; }
  const T& result() const {
    if (state_->error) std::rethrow_exception(state_->error);
    if (!state_->value) throw std::logic_error("the task has not completed");
    return *state_->value;
  }
  std::exception_ptr error() const { return state_->error; }

 private:
  struct State {
    bool done = false;
    std::optional<T> value;
    std::exception_ptr error;
  };
  static QCoro::Task<void> run(QCoro::Task<T> task, std::shared_ptr<State> state) {
    try {
      state->value = co_await std::move(task);
    } catch (...) {
      state->error = std::current_exception();
    }
    state->done = true;
  }

  std::shared_ptr<State> state_;
  QCoro::Task<void> runner_;
};

inline QCoro::Task<bool> asValue(QCoro::Task<void> task) {
  co_await std::move(task);
  co_return true;
}

}  // namespace tavrin::test
