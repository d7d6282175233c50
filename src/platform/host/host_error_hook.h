#pragma once

#include <exception>
#include <functional>

namespace tavrin {

// Where the host hands an exception that escaped an event handler (input, painting, layout,
// timers, queued calls): the host catches it at the top of event delivery and passes it on.
// Without a handler the host writes it to the console and goes on. UI thread only.
class HostErrorHook {
 public:
  using Handler = std::function<void(std::exception_ptr)>;

  virtual ~HostErrorHook() = default;

  virtual void setUncaughtErrorHandler(Handler handler) = 0;
};

}  // namespace tavrin
