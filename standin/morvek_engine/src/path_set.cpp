/*
 * Guards a key-to-path map with one mutex per operation, so threads can change and query it at the
 * same time.
 */
#include "path_set.h"

namespace standin {

bool PathSetData::add(const std::string& key, const std::string& path) {
    std::lock_guard lock(mutex_);
    // emplace keeps the existing path when the key is taken.
    return paths_.emplace(key, path).second;
}

bool PathSetData::remove(const std::string& key) {
    std::lock_guard lock(mutex_);
    return paths_.erase(key) > 0;
}

std::optional<std::string> PathSetData::find(const std::string& key) const {
    std::lock_guard lock(mutex_);
    const auto it = paths_.find(key);
    if (it == paths_.end()) return std::nullopt;
    return it->second;
}

} // namespace standin
