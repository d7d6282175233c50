#pragma once

#include <atomic>
#include <cstddef>
#include <initializer_list>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tavrin {

// A read-only list whose elements are shared between copies. Copying a list copies one pointer, so a
// record that holds lists can be copied cheaply and an edit that rebuilds one path of a tree keeps
// sharing every list it did not touch.
//
// A project holds several lists per block (one per sentence and accent phrase), most of them short:
// the count of holders, the length and the elements are one allocation, and the list itself is one
// pointer. Copies may be made and dropped on any thread.
template <class T>
class ImmutableList {
 public:
  using value_type = T;
  using const_iterator = const T*;

  ImmutableList() = default;
  ImmutableList(std::vector<T> items)  // NOLINT(google-explicit-constructor): lists are built from vectors
      : storage_(Storage::make(std::make_move_iterator(items.begin()), items.size())) {}
  ImmutableList(std::initializer_list<T> items) : storage_(Storage::make(items.begin(), items.size())) {}
  ImmutableList(const ImmutableList& other) noexcept : storage_(other.storage_) {
    if (storage_) storage_->holders.fetch_add(1, std::memory_order_relaxed);
  }
  ImmutableList(ImmutableList&& other) noexcept : storage_(std::exchange(other.storage_, nullptr)) {}
  ImmutableList& operator=(ImmutableList other) noexcept {
    std::swap(storage_, other.storage_);
    return *this;
  }
  ~ImmutableList() { Storage::release(storage_); }

  std::size_t size() const { return storage_ ? storage_->size : 0; }
  bool empty() const { return size() == 0; }

  // Range error on an index outside the list.
  const T& at(std::size_t index) const {
    if (index >= size()) throw std::out_of_range("list index out of range");
    return begin()[index];
  }
  const T& operator[](std::size_t index) const { return begin()[index]; }
  const T& front() const { return at(0); }
  const T& back() const { return at(size() - 1); }

  const_iterator begin() const { return storage_ ? storage_->items() : nullptr; }
  const_iterator end() const { return begin() + size(); }

  std::vector<T> toVector() const { return std::vector<T>(begin(), end()); }

  // A new list with the element at the index replaced; range error on a bad index.
  ImmutableList withAt(std::size_t index, T value) const {
    if (index >= size()) throw std::out_of_range("list index out of range");
    std::vector<T> copy = toVector();
    copy[index] = std::move(value);
    return ImmutableList(std::move(copy));
  }

  // True when both lists are the very same storage (not merely equal).
  bool sharesStorageWith(const ImmutableList& other) const { return storage_ == other.storage_; }

  friend bool operator==(const ImmutableList& a, const ImmutableList& b) {
    if (a.storage_ == b.storage_) return true;
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!(a[i] == b[i])) return false;
    }
    return true;
  }

 private:
  // The elements follow the header in the same allocation.
  struct Storage {
    std::atomic<std::size_t> holders{1};
    std::size_t size = 0;

    static constexpr std::size_t itemsOffset() { return (sizeof(Storage) + alignof(T) - 1) / alignof(T) * alignof(T); }
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    T* items() { return std::launder(reinterpret_cast<T*>(reinterpret_cast<unsigned char*>(this) + itemsOffset())); }

    // Null for no elements.
    template <class Iterator>
    static Storage* make(Iterator first, std::size_t count) {
      if (count == 0) return nullptr;
      void* memory = ::operator new(itemsOffset() + count * sizeof(T));
      auto* storage = new (memory) Storage();
      T* items = reinterpret_cast<T*>(static_cast<unsigned char*>(memory) + itemsOffset());
      std::size_t made = 0;
      try {
        for (; made < count; ++made, ++first) new (items + made) T(*first);
      } catch (...) {
        while (made > 0) items[--made].~T();
        storage->~Storage();
        ::operator delete(memory);
        throw;
      }
      storage->size = count;
      return storage;
    }

    static void release(Storage* storage) noexcept {
      if (!storage || storage->holders.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
      T* items = storage->items();
      for (std::size_t i = storage->size; i > 0; --i) items[i - 1].~T();
      storage->~Storage();
      ::operator delete(storage);
    }
  };

  Storage* storage_ = nullptr;
};

}  // namespace tavrin
