#include "support/manual_clock.h"

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

namespace tavrin::test {

struct ManualClock::State {
  struct Entry {
    std::chrono::milliseconds due{0};
    std::chrono::milliseconds interval{0};
    bool repeating = false;
    std::uint64_t order = 0;
    std::function<void()> action;
  };
  std::chrono::milliseconds now{0};
  std::uint64_t nextId = 1;
  std::uint64_t nextOrder = 1;
  std::map<std::uint64_t, Entry> active;  // by timer id
};

namespace {

class ManualTimer : public Timer {
 public:
  ManualTimer(std::weak_ptr<ManualClock::State> state, std::uint64_t id) : state_(std::move(state)), id_(id) {}
  ~ManualTimer() override { stop(); }

  void startOneShot(std::chrono::milliseconds delay, std::function<void()> action) override {
    start(delay, false, std::move(action));
  }
  void startRepeating(std::chrono::milliseconds interval, std::function<void()> action) override {
    if (interval.count() <= 0) throw std::invalid_argument("A repeating timer needs a positive interval");
    start(interval, true, std::move(action));
  }
  void stop() override {
    if (auto state = state_.lock()) state->active.erase(id_);
  }
  bool isActive() const override {
    auto state = state_.lock();
    return state && state->active.contains(id_);
  }

 private:
  void start(std::chrono::milliseconds delay, bool repeating, std::function<void()> action) {
    auto state = state_.lock();
    if (!state) return;
    auto& entry = state->active[id_];
    entry.due = state->now + std::max(delay, std::chrono::milliseconds(0));
    entry.interval = delay;
    entry.repeating = repeating;
    entry.order = state->nextOrder++;
    entry.action = std::move(action);
  }

  std::weak_ptr<ManualClock::State> state_;
  std::uint64_t id_;
};

}  // namespace

ManualClock::ManualClock() : state_(std::make_shared<State>()) {}
ManualClock::~ManualClock() = default;

std::chrono::milliseconds ManualClock::now() const { return state_->now; }

std::unique_ptr<Timer> ManualClock::createTimer() { return std::make_unique<ManualTimer>(state_, state_->nextId++); }

void ManualClock::advance(std::chrono::milliseconds by) {
  const auto target = state_->now + by;
  for (;;) {
    std::optional<std::uint64_t> next;
    for (const auto& [id, entry] : state_->active) {
      if (entry.due > target) continue;
      if (!next) {
        next = id;
        continue;
      }
      const auto& best = state_->active.at(*next);
      if (entry.due < best.due || (entry.due == best.due && entry.order < best.order)) next = id;
    }
    if (!next) break;
    auto& entry = state_->active.at(*next);
    state_->now = entry.due;
    auto action = entry.action;  // the action may restart or destroy its timer
    if (entry.repeating) {
      entry.due += entry.interval;
      entry.order = state_->nextOrder++;
    } else {
      state_->active.erase(*next);
    }
    if (action) action();
  }
  state_->now = target;
}

std::size_t ManualClock::activeTimerCount() const { return state_->active.size(); }

}  // namespace tavrin::test
