#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "platform/signal.h"

class QObject;

namespace tavrin {

// Whether storing a value equal to the current one notifies the watchers.
enum class EqualValues { notify, suppress };

// An observable state cell holding an immutable value. `set` stores the value first and then
// notifies every watcher synchronously, so a watcher that reads the cell sees the new value.
// Watchers receive a reference that stays valid for the whole call, even if a watcher sets the
// cell again. UI thread only.
template <typename T>
class Cell {
 public:
  using Watcher = std::function<void(const T&)>;

  explicit Cell(T initial = T{}, EqualValues equalValues = EqualValues::notify)
      : value_(std::make_shared<const T>(std::move(initial))), equalValues_(equalValues) {}
  Cell(const Cell&) = delete;
  Cell& operator=(const Cell&) = delete;

  const T& get() const { return *value_; }

  // Stores `value` and notifies; with EqualValues::suppress an equal value changes nothing.
  // Returns whether watchers were notified.
  bool set(T value) {
    if constexpr (std::equality_comparable<T>) {
      if (equalValues_ == EqualValues::suppress && value == *value_) return false;
    }
    // Held locally so that a nested `set` from a watcher cannot free what the others still read.
    std::shared_ptr<const T> current = std::make_shared<const T>(std::move(value));
    value_ = current;
    changed_.publish(*current);
    return true;
  }

  // Stores `f(current value)`.
  template <typename F>
  bool update(F&& f) {
    return set(std::forward<F>(f)(get()));
  }

  // The watcher ends when `owner` is destroyed; the cell may die first.
  void watch(QObject* owner, Watcher watcher) { changed_.listen(owner, std::move(watcher)); }

  // The watcher ends with the returned subscription.
  [[nodiscard]] Subscription listen(Watcher watcher) { return changed_.listen(std::move(watcher)); }

  Signal<T>& changed() { return changed_; }

 private:
  std::shared_ptr<const T> value_;
  EqualValues equalValues_;
  Signal<T> changed_;
};

}  // namespace tavrin
