#include "controls/global_key_manager.h"

#include <vector>

#include "core/app_error.h"

namespace tavrin {

void GlobalKeyManager::registKey(const std::string& key, std::function<void()> rebuild) {
  if (entries_.contains(key)) throw StateError(duplicateKeyMessage);
  entries_.emplace(key, std::move(rebuild));
}

void GlobalKeyManager::removeKey(const std::string& key) { entries_.erase(key); }

void GlobalKeyManager::rebuild() {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const auto& [key, action] : entries_) keys.push_back(key);
  for (const auto& key : keys) {
    rebuild(key);
  }
}

void GlobalKeyManager::rebuild(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return;
  auto action = it->second;  // the element may remove itself while it builds
  if (action) action();
}

}  // namespace tavrin
