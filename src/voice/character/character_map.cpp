#include "voice/character/character_map.h"

#include <algorithm>

namespace tavrin {

const Character* CharacterMap::find(const std::string& key) const {
  for (const auto& entry : entries_) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

void CharacterMap::set(const std::string& key, Character character) {
  for (auto& entry : entries_) {
    if (entry.first == key) {
      entry.second = std::move(character);
      return;
    }
  }
  entries_.emplace_back(key, std::move(character));
}

void CharacterMap::remove(const std::string& key) {
  std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; });
}

std::vector<std::string> CharacterMap::keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const auto& entry : entries_) keys.push_back(entry.first);
  return keys;
}

}  // namespace tavrin
