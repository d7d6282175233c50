// Keys of "AUDIO key=" tags to audio files. Shared between the handle and every talker it was
// set on, so a talker never reads a deleted set and later additions reach the talker.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace standin {

class PathSetData {
public:
    bool add(const std::string& key, const std::string& path);   // false when the key exists
    bool remove(const std::string& key);                         // false when the key is absent
    std::optional<std::string> find(const std::string& key) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> paths_;
};

} // namespace standin

struct vaxo_PathSet {
    std::shared_ptr<standin::PathSetData> data = std::make_shared<standin::PathSetData>();
};
