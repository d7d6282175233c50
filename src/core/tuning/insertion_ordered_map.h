#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrin {

// A small map from text keys that keeps the order in which keys were first inserted (for output and
// for the order rules of the style arithmetic) but compares equal whatever that order is. Lookups are
// linear: the maps in the tuning model hold a few style keys.
template <class V>
class InsertionOrderedMap {
 public:
  using Entry = std::pair<std::string, V>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  InsertionOrderedMap() = default;
  InsertionOrderedMap(std::initializer_list<Entry> entries) {
    for (const auto& entry : entries) set(entry.first, entry.second);
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  const V* find(std::string_view key) const {
    for (const auto& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  bool contains(std::string_view key) const { return find(key) != nullptr; }

  // Sets the key: an existing key keeps its place, a new key goes to the end.
  void set(std::string key, V value) {
    for (auto& entry : entries_) {
      if (entry.first == key) {
        entry.second = std::move(value);
        return;
      }
    }
    entries_.emplace_back(std::move(key), std::move(value));
  }

  // A copy with the key set as by set().
  InsertionOrderedMap withEntry(std::string key, V value) const {
    InsertionOrderedMap copy = *this;
    copy.set(std::move(key), std::move(value));
    return copy;
  }

  friend bool operator==(const InsertionOrderedMap& a, const InsertionOrderedMap& b) {
    if (a.size() != b.size()) return false;
    for (const auto& entry : a.entries_) {
      const V* other = b.find(entry.first);
      if (other == nullptr || !(*other == entry.second)) return false;
    }
    return true;
  }

 private:
  std::vector<Entry> entries_;
};

}  // namespace tavrin
