#include "platform/task_scope.h"

#include "platform/uncaught_error_hook.h"

namespace tavrin {

QCoro::Task<> TaskScope::run(QCoro::Task<> task) {
  try {
    co_await std::move(task);
  } catch (const Ended&) {
    // The owner is gone; the task ended where it would have touched it.
  } catch (...) {
    UncaughtErrorHook::reportToRegistered(std::current_exception());
  }
}

void TaskScope::start(QCoro::Task<> task) {
  // A QCoro task runs on its own when nobody awaits it and frees itself at its end.
  (void)run(std::move(task));
}

}  // namespace tavrin
