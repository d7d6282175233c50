#pragma once

#include <QApplication>

#include "platform/host/host_error_hook.h"

namespace tavrin {

// The process's QApplication. Every event passes through `notify`, so an exception that escapes
// an event handler (input, painting, layout, a timer, a queued call) is caught here and handed to
// the App's handler instead of tearing the process down. Quits when the last window has closed.
class HostApplication : public QApplication, public HostErrorHook {
  Q_OBJECT
 public:
  HostApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
  void setUncaughtErrorHandler(Handler handler) override { handler_ = std::move(handler); }

 private:
  void handleUncaught(std::exception_ptr error) noexcept;

  Handler handler_;
};

}  // namespace tavrin
