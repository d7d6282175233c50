#pragma once

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <QCoro/QCoroTask>

// The one way tests and benchmarks run coroutines: start a task, then look at its outcome once it
// has ended, either at once (fakes that answer at once) or after serving the event loop.
namespace tavrin::test {

// Starts a task and keeps its outcome (value or exception) for the test to look at once it has run
// to its end. StartedTask<void> keeps only whether and how it ended.
template <typename T>
class StartedTask {
 public:
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  explicit StartedTask(QCoro::Task<T> task)
      : state_(std::make_shared<State>()), runner_(run(std::move(task), state_)) {}

  bool done() const { return state_->done; }
  // The value; rethrows what the task threw; a logic_error while it still runs.
  const Value& result() const {
    if (state_->error) std::rethrow_exception(state_->error);
    if (!state_->value) throw std::logic_error("the task has not completed");
    return *state_->value;
  }
  std::exception_ptr error() const { return state_->error; }

 private:
  struct State {
    bool done = false;
    std::optional<Value> value;
    std::exception_ptr error;
  };
  static QCoro::Task<void> run(QCoro::Task<T> task, std::shared_ptr<State> state) {
    try {
      if constexpr (std::is_void_v<T>) {
        co_await std::move(task);
        state->value.emplace();
      } else {
        state->value = co_await std::move(task);
      }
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

// Sleeps in the event loop until `done` holds or `limit` has passed, as the editor's own loop does;
// returns `done()`. The overload of processEvents with a time limit would not wait and so would spin,
// taking a core from the workers on a loaded machine; a coarse timer only bounds each wait. The
// limit only ends a hung run; no result depends on pacing.
// Qt's own Unix dispatcher (QT_NO_GLIB=1) delivers posted events before it sleeps, not after it
// wakes: the call that delivers the awaited reply would then sleep on until the next event (the
// coarse timer), so the wait is cut short when `done` already holds as the loop is about to sleep.
template <typename Done>
bool serveEventsUntil(Done&& done, std::chrono::milliseconds limit = std::chrono::minutes(10)) {
  QElapsedTimer elapsed;
  elapsed.start();
  QTimer wake;
  wake.start(50);
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  const QMetaObject::Connection stopBeforeSleep =
      dispatcher ? QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
                                    [&done, dispatcher] {
                                      if (done()) dispatcher->interrupt();
                                    })
                 : QMetaObject::Connection();
  while (!done() && elapsed.elapsed() < limit.count()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  QObject::disconnect(stopBeforeSleep);
  return done();
}

// For fakes that answer at once: the task's result (rethrowing what it threw); a logic_error when it
// is still suspended.
template <typename T>
auto finish(QCoro::Task<T> task) {
  StartedTask<T> started(std::move(task));
  if constexpr (std::is_void_v<T>) {
    started.result();
  } else {
    return started.result();
  }
}

// Serves the event loop until the task ends, then gives its result (rethrowing what it threw).
template <typename T>
auto runToEnd(QCoro::Task<T> task, std::chrono::milliseconds limit = std::chrono::minutes(10)) {
  StartedTask<T> started(std::move(task));
  serveEventsUntil([&] { return started.done(); }, limit);
  if constexpr (std::is_void_v<T>) {
    started.result();
  } else {
    return started.result();
  }
}

}  // namespace tavrin::test
