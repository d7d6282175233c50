#include "platform/detached_task.h"

#include "platform/uncaught_error_hook.h"

namespace tavrin {

namespace {

QCoro::Task<> awaitReportingErrors(QCoro::Task<> task) {
  try {
    co_await std::move(task);
  } catch (...) {
    UncaughtErrorHook::reportToRegistered(std::current_exception());
  }
}

}  // namespace

void startDetached(QCoro::Task<> task) {
  // A QCoro task runs on its own when nobody awaits it and frees itself at its end.
  (void)awaitReportingErrors(std::move(task));
}

}  // namespace tavrin
