#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

#include "platform/message_queue.h"

namespace tavrin {

// What a worker's handler sees, on the worker thread: its inbox and the way back to the owner.
// Messages arrive one at a time in the order they were added. Once the owner closes the worker,
// every take returns nothing and the handler should return.
template <typename In, typename Out>
class WorkerContext {
 public:
  WorkerContext(MessageQueue<In>& inbox, std::function<void(Out)> send) : inbox_(inbox), send_(std::move(send)) {}

  std::optional<In> take() { return inbox_.take(); }
  std::optional<In> tryTake() { return inbox_.tryTake(); }
  std::optional<In> takeFor(std::chrono::milliseconds timeout) {
    return inbox_.takeUntil(std::chrono::steady_clock::now() + timeout);
  }
  bool isClosed() const { return inbox_.isClosed(); }

  // Posts a reply to the owner's thread; returns at once. Replies after close are dropped.
  void send(Out reply) const { send_(std::move(reply)); }

 private:
  MessageQueue<In>& inbox_;
  std::function<void(Out)> send_;
};

}  // namespace tavrin
