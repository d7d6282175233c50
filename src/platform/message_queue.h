#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace tavrin {

// A thread-safe first-in first-out queue of messages for one consumer thread. Posting never
// blocks. Once closed, posts are dropped and every take returns nothing at once, also for
// messages still queued: closing stops the consumer before its next message.
template <typename T>
class MessageQueue {
 public:
  // Returns false (and drops the message) when the queue is closed.
  bool post(T message) {
    {
      std::lock_guard lock(mutex_);
      if (closed_) return false;
      messages_.push_back(std::move(message));
    }
    ready_.notify_one();
    return true;
  }

  // Waits for the next message; nothing once the queue is closed.
  std::optional<T> take() {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return closed_ || !messages_.empty(); });
    return popLocked();
  }

  // Waits at most until `deadline`; nothing on time-out or once the queue is closed.
  template <typename ClockT, typename Duration>
  std::optional<T> takeUntil(std::chrono::time_point<ClockT, Duration> deadline) {
    std::unique_lock lock(mutex_);
    ready_.wait_until(lock, deadline, [this] { return closed_ || !messages_.empty(); });
    return popLocked();
  }

  // The next message if one is waiting; never blocks.
  std::optional<T> tryTake() {
    std::lock_guard lock(mutex_);
    return popLocked();
  }

  void close() {
    {
      std::lock_guard lock(mutex_);
      closed_ = true;
      messages_.clear();
    }
    ready_.notify_all();
  }

  bool isClosed() const {
    std::lock_guard lock(mutex_);
    return closed_;
  }

 private:
  std::optional<T> popLocked() {
    if (closed_ || messages_.empty()) return std::nullopt;
    T message = std::move(messages_.front());
    messages_.pop_front();
    return message;
  }

  mutable std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<T> messages_;
  bool closed_ = false;
};

}  // namespace tavrin
