#pragma once

#include <QObject>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "platform/message_queue.h"
#include "platform/signal.h"
#include "platform/worker_context.h"
#include "platform/worker_exit.h"

namespace tavrin {

namespace detail {
// Names the calling thread for debuggers and process lists (cut to what the system allows).
void setCurrentThreadName(const std::string& name);
}  // namespace detail

// A thread with a message queue. The owner (normally the UI thread) adds messages; the handler
// runs on the new thread, takes them one at a time and sends replies, which are delivered to the
// owner's thread by queued invocation and published on `replies()` in the order they were sent.
// Nothing is shared: messages and replies are moved across.
//
// The worker ends when its handler returns or throws (`finished()` is then published with that
// reason, once the replies sent before are delivered) or when the owner calls `close()`: the
// queue stops at once (the message being handled is finished first, a native call is never
// interrupted), later replies are dropped, and `finished()` is published with `closed`.
// Replies published while nobody listens are lost. The destructor closes and waits for the
// thread to end. Construct, use and destroy on one thread that runs a Qt event loop.
template <typename In, typename Out>
class WorkerThread {
 public:
  using Handler = std::function<void(WorkerContext<In, Out>&)>;

  // Starts the thread at once; messages added before it runs are kept.
  WorkerThread(std::string debugName, Handler handler)
      : receiver_(std::make_unique<QObject>()), shared_(std::make_shared<Shared>()) {
    shared_->onExit = [this](const WorkerExit& exit) { finish(exit); };
    QObject* receiver = receiver_.get();
    auto shared = shared_;
    auto deliver = [this](Out reply) {
      if (!closed_) replies_.publish(reply);
    };
    thread_ = std::thread([debugName = std::move(debugName), handler = std::move(handler), receiver, shared,
                           deliver]() mutable {
      detail::setCurrentThreadName(debugName);
      WorkerContext<In, Out> context(shared->inbox, [receiver, shared, deliver](Out reply) {
        if (shared->closed.load()) return;
        QMetaObject::invokeMethod(
            receiver, [deliver, reply = std::move(reply)]() mutable { deliver(std::move(reply)); },
            Qt::QueuedConnection);
      });
      WorkerExit exit{WorkerExitReason::handlerEnded, {}};
      try {
        handler(context);
      } catch (const std::exception& error) {
        exit = {WorkerExitReason::handlerFailed, error.what()};
      } catch (...) {
        exit = {WorkerExitReason::handlerFailed, "unknown error"};
      }
      if (!shared->closed.load()) {
        QMetaObject::invokeMethod(
            receiver, [shared, exit] { shared->onExit(exit); }, Qt::QueuedConnection);
      }
    });
  }

  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  ~WorkerThread() {
    shared_->closed.store(true);
    shared_->inbox.close();
    if (thread_.joinable()) thread_.join();
    // Deleting the receiver after the join drops every delivery still queued for it.
    receiver_.reset();
  }

  // Queues one message for the handler; never blocks. Lost once the worker has ended.
  void add(In message) { shared_->inbox.post(std::move(message)); }

  Signal<Out>& replies() { return replies_; }
  Signal<WorkerExit>& finished() { return finished_; }

  // Ends the worker; calling it again, or after the worker ended, does nothing.
  void close() { finish(WorkerExit{WorkerExitReason::closed, {}}); }

  bool isClosed() const { return closed_; }

 private:
  struct Shared {
    MessageQueue<In> inbox;
    std::atomic<bool> closed{false};
    std::function<void(const WorkerExit&)> onExit;  // owner's thread only
  };

  void finish(const WorkerExit& exit) {
    if (closed_) return;
    closed_ = true;
    shared_->closed.store(true);
    shared_->inbox.close();
    finished_.publish(exit);
  }

  std::unique_ptr<QObject> receiver_;
  std::shared_ptr<Shared> shared_;
  bool closed_ = false;  // owner's thread only
  Signal<Out> replies_;
  Signal<WorkerExit> finished_;
  std::thread thread_;
};

}  // namespace tavrin
