#include "host/host_application.h"

#include <cstdio>

#include "platform/uncaught_error_hook.h"

namespace tavrin {

HostApplication::HostApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // The standard folders are named after these (<data>/Vaxo/TAVRIN2 Editor).
  setOrganizationName(QStringLiteral("Vaxo"));
  setApplicationName(QStringLiteral("TAVRIN2 Editor"));
  setQuitOnLastWindowClosed(true);
}

bool HostApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    handleUncaught(std::current_exception());
    return false;
  }
}

void HostApplication::handleUncaught(std::exception_ptr error) noexcept {
  try {
    if (handler_) {
      handler_(error);
      return;
    }
  } catch (...) {
    std::fprintf(stderr, "The error handler failed: %s\n",
                 UncaughtErrorHook::describe(std::current_exception()).c_str());
  }
  std::fprintf(stderr, "Uncaught error in an event handler: %s\n", UncaughtErrorHook::describe(error).c_str());
}

}  // namespace tavrin
