#pragma once

#include <QCoro/QCoroTask>

namespace tavrin {

// Starts `task` without anyone awaiting it. An exception that escapes the task goes to the
// registered `UncaughtErrorHook` instead of vanishing with the unawaited task. UI thread only.
void startDetached(QCoro::Task<> task);

}  // namespace tavrin
