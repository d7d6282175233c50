#include "platform/navigator.h"

#include <algorithm>
#include <utility>

#include "platform/callback_awaiter.h"

namespace tavrin {

namespace {

QCoro::Task<QVariant> awaitResult(std::function<void(std::function<void(QVariant)>)> start) {
  co_return co_await CallbackAwaiter<QVariant>(std::move(start));
}

}  // namespace

Navigator::~Navigator() {
  // Complete the waiting callers after the stack is gone, so none of them sees a half-torn stack.
  auto completions = std::exchange(completions_, {});
  entries_.clear();
  for (auto& [id, complete] : completions) complete(QVariant());
}

QCoro::Task<QVariant> Navigator::push(Route route) {
  RouteId ignored = 0;
  return push(std::move(route), ignored);
}

QCoro::Task<QVariant> Navigator::push(Route route, RouteId& idOut) {
  const RouteId id = nextId_++;
  idOut = id;
  // The awaiter runs `open` synchronously as the eager task starts.
  return awaitResult([this, id, route = std::move(route)](std::function<void(QVariant)> complete) mutable {
    open(id, std::move(route), std::move(complete));
  });
}

void Navigator::open(RouteId id, Route route, std::function<void(QVariant)> complete) {
  if (isShutDown_) {
    // The content is the navigator's to delete once handed over.
    if (route.content) route.content->deleteLater();
    complete(QVariant());
    return;
  }
  entries_.push_back(Entry{id, std::move(route)});
  completions_.emplace_back(id, std::move(complete));
  pushed.publish(id);
}

void Navigator::pop(QVariant result) {
  if (entries_.empty()) return;
  remove(entries_.back().id, std::move(result));
}

bool Navigator::remove(RouteId id, QVariant result) {
  auto entry = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  if (entry == entries_.end()) return false;
  entries_.erase(entry);
  std::function<void(QVariant)> complete;
  auto waiting = std::find_if(completions_.begin(), completions_.end(), [id](const auto& c) { return c.first == id; });
  if (waiting != completions_.end()) {
    complete = std::move(waiting->second);
    completions_.erase(waiting);
  }
  closed.publish(id);
  if (complete) complete(std::move(result));
  return true;
}

void Navigator::closeAll(std::optional<RouteId> keep) {
  for (;;) {
    auto last = std::find_if(entries_.rbegin(), entries_.rend(), [keep](const Entry& e) { return e.id != keep; });
    if (last == entries_.rend()) return;
    remove(last->id);
  }
}

void Navigator::shutDown() {
  isShutDown_ = true;
  closeAll();
}

bool Navigator::dismissByBarrier() {
  if (entries_.empty() || entries_.back().route.dismissal != BarrierDismissal::dismissible) return false;
  pop();
  return true;
}

bool Navigator::contains(RouteId id) const {
  return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
}

}  // namespace tavrin
