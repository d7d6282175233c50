#include "support/core_application.h"

#include <QCoreApplication>

#include "support/started_task.h"

namespace tavrin::test {

void CoreApplication::ensure() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "tavrin_test";
  static char* argv[] = {name, nullptr};
  new QCoreApplication(argc, argv);  // lives until the process ends
}

bool CoreApplication::processUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  ensure();
  return serveEventsUntil(done, timeout);
}

}  // namespace tavrin::test
