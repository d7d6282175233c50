#pragma once

#include <optional>
#include <stdexcept>
#include <utility>

#include <qcoro/qcorotask.h>

namespace tavrin::test {

// Runs a task to its end and gives its result. The fakes complete at once unless a gate holds them,
// so no event loop is needed; a task still suspended is a test failure.
template <typename T>
class Started {
 public:
  explicit Started(QCoro::Task<T> task) : runner_(run(std::move(task), &result_)) {}

  bool done() const { return result_.has_value(); }
  const T& result() const {
    if (!result_) throw std::logic_error("the task has not completed");
    return *result_;
  }

 private:
  static QCoro::Task<void> run(QCoro::Task<T> task, std::optional<T>* out) { *out = co_await std::move(task); }

  std::optional<T> result_;
  QCoro::Task<void> runner_;
};

template <typename T>
T finish(QCoro::Task<T> task) {
  Started<T> started(std::move(task));
  return started.result();
}

inline void finish(QCoro::Task<void> task) {
  if (!task.isReady()) throw std::logic_error("the task has not completed");
}

}  // namespace tavrin::test
