#pragma once

#include <QEvent>
#include <QObject>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/message_queue.h"
#include "platform/signal.h"
#include "platform/worker_context.h"
#include "platform/worker_exit.h"

namespace tavrin {

namespace detail {
// Names the calling thread for debuggers and process lists (cut to what the system allows).
void setCurrentThreadName(const std::string& name);

// Lives on the owner's thread; `wake` (from any thread) posts one event that calls `onWake` with
// `context` there, until `disarm`. Deleting the waker drops the wake-ups still queued for it.
class ReplyWaker : public QObject {
 public:
  ReplyWaker(void (*onWake)(void*), void* context) : onWake_(onWake), context_(context) {}
  void wake();
  void disarm() { context_ = nullptr; }
  bool event(QEvent* event) override;

 private:
  void (*onWake_)(void*);
  void* context_;
};
}  // namespace detail

// A thread with a message queue. The owner (normally the UI thread) adds messages; the handler
// runs on the new thread, takes them one at a time and sends replies, which are delivered to the
// owner's thread and published on `replies()` in the order they were sent. Replies wait in a
// locked outbox; the owner's thread is woken once while the outbox is not empty and then takes
// every reply that has come, so a burst of replies costs one turn of its event loop.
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
  WorkerThread(std::string debugName, Handler handler) : shared_(std::make_shared<Shared>()) {
    receiver_ = std::make_unique<detail::ReplyWaker>(
        [](void* self) { static_cast<WorkerThread*>(self)->deliverReplies(); }, this);
    shared_->onExit = [this](const WorkerExit& exit) { finish(exit); };
    detail::ReplyWaker* receiver = receiver_.get();
    auto shared = shared_;
    thread_ = std::thread([debugName = std::move(debugName), handler = std::move(handler), receiver, shared]() mutable {
      detail::setCurrentThreadName(debugName);
      WorkerContext<In, Out> context(shared->inbox, [receiver, shared](Out reply) {
        if (shared->closed.load()) return;
        bool wake = false;
        {
          std::lock_guard lock(shared->outboxMutex);
          shared->outbox.push_back(std::move(reply));
          wake = !std::exchange(shared->wakePosted, true);
        }
        if (wake) receiver->wake();
      });
      WorkerExit exit{WorkerExitReason::handlerEnded, {}};
      try {
        handler(context);
      } catch (const std::exception& error) {
        exit = {WorkerExitReason::handlerFailed, error.what()};
      } catch (...) {
        exit = {WorkerExitReason::handlerFailed, "unknown error"};
      }
      // Queued behind any wake-up for replies sent before, so those are published first.
      if (!shared->closed.load()) {
        QMetaObject::invokeMethod(
            receiver,
            [shared, exit] {
              if (!shared->closed.load()) shared->onExit(exit);
            },
            Qt::QueuedConnection);
      }
    });
  }

  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  ~WorkerThread() {
    shared_->destroyed = true;
    shared_->closed.store(true);
    shared_->inbox.close();
    if (thread_.joinable()) thread_.join();
    // Deleting the receiver after the join drops every delivery still queued for it; when a
    // listener destroys the worker while its replies are being delivered, the receiver is in
    // the middle of its event and goes once that has returned.
    receiver_->disarm();
    if (delivering_) {
      receiver_.release()->deleteLater();
    } else {
      receiver_.reset();
    }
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
    std::mutex outboxMutex;
    std::vector<Out> outbox;                        // replies sent and not yet taken by the owner
    bool wakePosted = false;                        // a wake-up is queued and has not yet taken the outbox
    bool destroyed = false;                         // owner's thread only
    std::function<void(const WorkerExit&)> onExit;  // owner's thread only
  };

  // Owner's thread: publishes every reply that has come. A listener may close or destroy this
  // worker; the rest of the batch is then dropped without touching `this`.
  void deliverReplies() {
    const std::shared_ptr<Shared> shared = shared_;
    std::vector<Out> batch;
    {
      std::lock_guard lock(shared->outboxMutex);
      batch.swap(shared->outbox);
      shared->wakePosted = false;
    }
    delivering_ = true;
    for (Out& reply : batch) {
      if (shared->destroyed) return;  // `this` is gone
      if (shared->closed.load()) break;
      replies_.publish(reply);
    }
    if (shared->destroyed) return;
    delivering_ = false;
    // Hands the storage back, so a steady stream of replies does not allocate per batch.
    batch.clear();
    std::lock_guard lock(shared->outboxMutex);
    if (shared->outbox.empty()) shared->outbox.swap(batch);
  }

  void finish(const WorkerExit& exit) {
    if (closed_) return;
    closed_ = true;
    shared_->closed.store(true);
    shared_->inbox.close();
    finished_.publish(exit);
  }

  std::unique_ptr<detail::ReplyWaker> receiver_;
  std::shared_ptr<Shared> shared_;
  bool closed_ = false;      // owner's thread only
  bool delivering_ = false;  // owner's thread only: inside deliverReplies
  Signal<Out> replies_;
  Signal<WorkerExit> finished_;
  std::thread thread_;
};

}  // namespace tavrin
