#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/owner_binding.h"
#include "platform/subscription.h"

class QObject;

namespace tavrin {

// A broadcast subject without replay: `publish` calls every listener attached at that moment,
// synchronously and in the order they were attached. A listener attached later sees only later
// emissions. Listeners may attach or detach (themselves or others) during an emission: a detached
// listener is not called any more, a newly attached one is first called by the next emission.
// Emissions may nest. Not thread-safe: use it on one thread (normally the UI thread).
template <typename... Args>
class Signal {
 public:
  using Listener = std::function<void(const Args&...)>;

  Signal() : state_(std::make_shared<State>()) {}
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() {
    // Listeners of an emission in progress must not be called once their signal is gone.
    for (auto& slot : state_->entries) slot->active = false;
  }

  [[nodiscard]] Subscription listen(Listener listener) {
    auto slot = std::make_shared<Slot>(Slot{std::move(listener), true});
    state_->entries.push_back(slot);
    std::weak_ptr<State> weakState = state_;
    std::weak_ptr<Slot> weakSlot = slot;
    return Subscription([weakState, weakSlot] {
      auto slotNow = weakSlot.lock();
      if (!slotNow) return;
      slotNow->active = false;
      if (auto state = weakState.lock()) {
        std::erase(state->entries, slotNow);
      }
    });
  }

  // The listener stays attached until `owner` is destroyed (or the signal is).
  // `owner` must live on the calling thread.
  void listen(QObject* owner, Listener listener) { OwnerBinding::bind(owner, listen(std::move(listener))); }

  void publish(const Args&... args) const {
    // A snapshot, so that changes to the listener list during the publication are safe.
    const std::vector<std::shared_ptr<Slot>> snapshot = state_->entries;
    for (const auto& slot : snapshot) {
      if (slot->active) slot->listener(args...);
    }
  }

  std::size_t listenerCount() const { return state_->entries.size(); }

 private:
  struct Slot {
    Listener listener;
    bool active;
  };
  struct State {
    std::vector<std::shared_ptr<Slot>> entries;
  };
  std::shared_ptr<State> state_;
};

}  // namespace tavrin
