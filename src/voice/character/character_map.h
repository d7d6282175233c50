#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "voice/character/character.h"

namespace tavrin {

// Characters by name, in the order their names were first put in. Lookups are linear: a user has tens
// of characters. UI thread only.
class CharacterMap {
 public:
  using Entry = std::pair<std::string, Character>;
  using const_iterator = std::vector<Entry>::const_iterator;

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  const Character* find(const std::string& key) const;
  bool contains(const std::string& key) const { return find(key) != nullptr; }
  // A key already held keeps its place; a new key goes last.
  void set(const std::string& key, Character character);
  void remove(const std::string& key);
  void clear() { entries_.clear(); }
  std::vector<std::string> keys() const;

  bool operator==(const CharacterMap&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace tavrin
