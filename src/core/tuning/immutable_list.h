#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tavrin {

// A read-only list whose elements are shared between copies. Copying a list copies one pointer, so a
// record that holds lists can be copied cheaply and an edit that rebuilds one path of a tree keeps
// sharing every list it did not touch.
template <class T>
class ImmutableList {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;

  ImmutableList() = default;
  ImmutableList(std::vector<T> items)  // NOLINT(google-explicit-constructor): lists are built from vectors
      : items_(items.empty() ? nullptr : std::make_shared<const std::vector<T>>(std::move(items))) {}
  ImmutableList(std::initializer_list<T> items) : ImmutableList(std::vector<T>(items)) {}

  std::size_t size() const { return items_ ? items_->size() : 0; }
  bool empty() const { return size() == 0; }

  // Range error on an index outside the list.
  const T& at(std::size_t index) const {
    if (index >= size()) throw std::out_of_range("list index out of range");
    return (*items_)[index];
  }
  const T& operator[](std::size_t index) const { return (*items_)[index]; }
  const T& front() const { return at(0); }
  const T& back() const { return at(size() - 1); }

  const_iterator begin() const { return items_ ? items_->begin() : emptyVector().begin(); }
  const_iterator end() const { return items_ ? items_->end() : emptyVector().end(); }

  std::vector<T> toVector() const { return items_ ? *items_ : std::vector<T>{}; }

  // A new list with the element at the index replaced; range error on a bad index.
  ImmutableList withAt(std::size_t index, T value) const {
    if (index >= size()) throw std::out_of_range("list index out of range");
    std::vector<T> copy = *items_;
    copy[index] = std::move(value);
    return ImmutableList(std::move(copy));
  }

  // True when both lists are the very same storage (not merely equal).
  bool sharesStorageWith(const ImmutableList& other) const { return items_ == other.items_; }

  friend bool operator==(const ImmutableList& a, const ImmutableList& b) {
    if (a.items_ == b.items_) return true;
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!((*a.items_)[i] == (*b.items_)[i])) return false;
    }
    return true;
  }

 private:
  static const std::vector<T>& emptyVector() {
    static const std::vector<T> empty;
    return empty;
  }

  std::shared_ptr<const std::vector<T>> items_;
};

}  // namespace tavrin
