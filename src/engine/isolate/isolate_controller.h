#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/signal.h"
#include "platform/worker_context.h"
#include "platform/worker_exit.h"
#include "platform/worker_thread.h"

namespace tavrin {

// The one way the editor starts a worker thread and talks to it. The handler runs on the new
// thread with the payload it was started with; it takes the worker's messages one at a time from
// its context and sends replies, which reach `replies()` on the thread that called `spawn`, in
// the order they were sent. Nothing is shared: messages and replies are moved across.
//
// The controller is closed by `close()` or when the handler ends (returns or throws); `finished()`
// then tells how the worker ended, once. Replies published while nobody listens are lost;
// messages added after the end are lost. Use on one thread that runs a Qt event loop.
template <typename In, typename Out>
class IsolateController {
 public:
  using Context = WorkerContext<In, Out>;

  // Starts the worker under `debugName` (a thread name for diagnostics only). The worker's inbox
  // exists before the thread runs, so the controller is ready at once and no message is lost.
  // Throws std::system_error when the thread cannot be started.
  template <typename P>
  static std::unique_ptr<IsolateController> spawn(std::function<void(const P& payload, Context& context)> handler,
                                                  P payload, std::string debugName) {
    auto run = [handler = std::move(handler), payload = std::move(payload)](Context& context) {
      handler(payload, context);
    };
    return std::unique_ptr<IsolateController>(new IsolateController(std::move(debugName), std::move(run)));
  }

  // The same without a payload.
  static std::unique_ptr<IsolateController> spawn(std::function<void(Context& context)> handler,
                                                  std::string debugName) {
    return std::unique_ptr<IsolateController>(new IsolateController(std::move(debugName), std::move(handler)));
  }

  IsolateController(const IsolateController&) = delete;
  IsolateController& operator=(const IsolateController&) = delete;
  // Closes the worker and waits for its thread; a native call in progress is finished first.
  ~IsolateController() = default;

  // Posts one message; never blocks, never fails.
  void add(In message) { worker_.add(std::move(message)); }

  Signal<Out>& replies() { return worker_.replies(); }
  Signal<WorkerExit>& finished() { return worker_.finished(); }

  // Ends the worker before its next message; calling it again does nothing.
  void close() { worker_.close(); }
  bool isClosed() const { return worker_.isClosed(); }

  const std::string& debugName() const { return debugName_; }

 private:
  IsolateController(std::string debugName, typename WorkerThread<In, Out>::Handler run)
      : debugName_(debugName), worker_(std::move(debugName), std::move(run)) {}

  std::string debugName_;
  WorkerThread<In, Out> worker_;
};

}  // namespace tavrin
