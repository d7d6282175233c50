#pragma once

#include <QCoro/QCoroTask>
#include <memory>
#include <type_traits>
#include <utility>

namespace tavrin {

// The coroutines that one owner (a widget, a dialog) starts. The owner holds the scope as a member;
// when the owner is destroyed the scope ends, and each of its tasks still running ends at its next
// wait through the scope: the code after that wait, which would touch the gone owner, never runs.
//
//   tasks_.start(onDelete());                      // instead of startDetached
//   co_await tasks_(services_.menu.stopPlayback());  // a wait the owner may not outlive
//
// An error escaping a task reaches the registered UncaughtErrorHook, as with startDetached; the
// scope's own end is not an error. UI thread only.
class TaskScope {
 public:
  TaskScope() = default;
  ~TaskScope() { *active_ = false; }
  TaskScope(const TaskScope&) = delete;
  TaskScope& operator=(const TaskScope&) = delete;

  void start(QCoro::Task<> task);

  // Awaits `task`; if the scope has ended by the time it is done, ends the awaiting task instead
  // of resuming it.
  template <typename T>
  QCoro::Task<T> operator()(QCoro::Task<T> task) const {
    return guarded(active_, std::move(task));
  }

  bool isActive() const { return *active_; }

 private:
  // Thrown into a task whose scope ended while it waited; caught where the scope started it.
  struct Ended {};

  // A free coroutine over a copy of the flag: it must not touch the scope, which may be gone.
  template <typename T>
  static QCoro::Task<T> guarded(std::shared_ptr<const bool> active, QCoro::Task<T> task) {
    if constexpr (std::is_void_v<T>) {
      co_await std::move(task);
      if (!*active) throw Ended{};
    } else {
      T value = co_await std::move(task);
      if (!*active) throw Ended{};
      co_return value;
    }
  }

  static QCoro::Task<> run(QCoro::Task<> task);

  std::shared_ptr<bool> active_ = std::make_shared<bool>(true);
};

}  // namespace tavrin
