#pragma once

#include <exception>
#include <functional>
#include <string>

namespace tavrin {

// The process's one place for an exception that nobody awaits or catches: a detached coroutine,
// an event handler. The program entry registers one hook in the registry; it logs the error and
// shows the fatal-error dialog. UI thread only.
class UncaughtErrorHook {
 public:
  using Handler = std::function<void(std::exception_ptr)>;

  explicit UncaughtErrorHook(Handler handler) : handler_(std::move(handler)) {}

  void report(std::exception_ptr error) const { handler_(std::move(error)); }

  // Hands `error` to the registered hook. Without one (a program or test that registered none),
  // it ends the process the way an uncaught exception would, after saying what it was.
  static void reportToRegistered(std::exception_ptr error);

  // The error's own text, for logs and dialogs.
  static std::string describe(const std::exception_ptr& error);

 private:
  Handler handler_;
};

}  // namespace tavrin
