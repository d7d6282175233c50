#include "support/core_application.h"

#include <QCoreApplication>
#include <QElapsedTimer>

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
  QElapsedTimer elapsed;
  elapsed.start();
  while (!done() && elapsed.elapsed() < timeout.count()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
  }
  return done();
}

}  // namespace tavrin::test
