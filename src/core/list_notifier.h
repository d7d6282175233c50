#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/app_error.h"
#include "platform/cell.h"

namespace tavrin {

// An observable list changed only through list operations. Every operation that succeeds makes
// a new list and publishes it, notifying each watcher once, also when nothing changed (`remove`
// of an absent item); an operation that fails publishes nothing. Subclasses give the first value
// and add operations of their own. UI thread only.
template <typename T>
class ListNotifier {
 public:
  using List = std::vector<T>;

  explicit ListNotifier(List initial = {}) : state_(std::move(initial), EqualValues::notify) {}
  virtual ~ListNotifier() = default;

  const List& get() const { return state_.get(); }
  Cell<List>& cell() { return state_; }
  void watch(QObject* owner, typename Cell<List>::Watcher watcher) { state_.watch(owner, std::move(watcher)); }
  [[nodiscard]] Subscription listen(typename Cell<List>::Watcher watcher) { return state_.listen(std::move(watcher)); }

  // `index` from 0 to the length; a RangeError otherwise.
  void insert(int index, T item) {
    checkIndex(index, get().size() + 1);
    List next = get();
    next.insert(next.begin() + index, std::move(item));
    publish(std::move(next));
  }

  void add(T item) {
    List next = get();
    next.push_back(std::move(item));
    publish(std::move(next));
  }

  // Removes the first equal item; an absent item changes nothing but is still published.
  void remove(const T& item) {
    List next = get();
    auto it = std::find(next.begin(), next.end(), item);
    if (it != next.end()) next.erase(it);
    publish(std::move(next));
  }

  void removeAt(int index) {
    checkIndex(index, get().size());
    List next = get();
    next.erase(next.begin() + index);
    publish(std::move(next));
  }

  void replace(int index, T item) {
    checkIndex(index, get().size());
    List next = get();
    next[static_cast<std::size_t>(index)] = std::move(item);
    publish(std::move(next));
  }

  // Moves the item at `sourceIndex` to `destinationIndex`, counted in the list after the item was
  // taken out; a destination at or past the end appends. Equal indexes publish nothing.
  void reorder(int destinationIndex, int sourceIndex) {
    if (destinationIndex == sourceIndex) return;
    checkIndex(sourceIndex, get().size());
    if (destinationIndex < 0) throw RangeError("Invalid value: " + std::to_string(destinationIndex));
    List next = get();
    T item = std::move(next[static_cast<std::size_t>(sourceIndex)]);
    next.erase(next.begin() + sourceIndex);
    if (static_cast<std::size_t>(destinationIndex) < next.size()) {
      next.insert(next.begin() + destinationIndex, std::move(item));
    } else {
      next.push_back(std::move(item));
    }
    publish(std::move(next));
  }

 protected:
  void publish(List list) { state_.set(std::move(list)); }

 private:
  static void checkIndex(int index, std::size_t limit) {
    if (index < 0 || static_cast<std::size_t>(index) >= limit) {
      throw RangeError("Invalid value: Not in inclusive range 0.." + std::to_string(static_cast<long long>(limit) - 1) +
                       ": " + std::to_string(index));
    }
  }

  Cell<List> state_;
};

}  // namespace tavrin
