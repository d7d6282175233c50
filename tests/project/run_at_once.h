#pragma once

#include <stdexcept>

#include <QCoro/QCoroTask>

namespace tavrin::test {

// Runs a task whose fakes answer at once; rethrows what it threw.
inline void runAtOnce(QCoro::Task<void> task) {
  struct State {
    bool done = false;
    std::exception_ptr error;
  };
  auto state = std::make_shared<State>();
  auto runner = [](QCoro::Task<void> inner, std::shared_ptr<State> s) -> QCoro::Task<void> {
    try {
      co_await std::move(inner);
    } catch (...) {
      s->error = std::current_exception();
    }
    s->done = true;
  }(std::move(task), state);
  if (!state->done) throw std::logic_error("the task did not complete at once");
  if (state->error) std::rethrow_exception(state->error);
}

}  // namespace tavrin::test
