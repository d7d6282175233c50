#pragma once

#include <functional>
#include <utility>

namespace tavrin {

// Keeps one listener attached to a broadcast source; detaching happens when the subscription is
// reset or destroyed. A subscription may safely outlive its source. Move-only.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> detach) : detach_(std::move(detach)) {}
  ~Subscription() { reset(); }

  Subscription(Subscription&& other) noexcept : detach_(std::exchange(other.detach_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      reset();
      detach_ = std::exchange(other.detach_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  // Detaches the listener now; after this it is never called again, also not by a notification
  // already in progress.
  void reset() {
    if (auto detach = std::exchange(detach_, nullptr)) detach();
  }

  bool isActive() const { return static_cast<bool>(detach_); }

 private:
  std::function<void()> detach_;
};

}  // namespace tavrin
