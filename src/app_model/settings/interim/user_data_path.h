#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// Interim copy of core's path record, in its own namespace so that it cannot clash with core's;
// the settings switch to core's once src/core provides it.

namespace tavrin::interim {

// A stored file path, or none (the default file is meant then).
struct UserDataPath {
  std::optional<std::filesystem::path> path;

  // Takes the record's JSON object; an absent or null "path" gives no path. Throws
  // std::invalid_argument for another JSON type or a text that is no local file URI.
  static UserDataPath fromJson(const nlohmann::ordered_json& json);
  // {"path": URI text}, or {} without a path.
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  UserDataPath withPath(std::optional<std::filesystem::path> value) const {
    auto copy = *this;
    copy.path = std::move(value);
    return copy;
  }

  bool operator==(const UserDataPath&) const = default;
};

}  // namespace tavrin::interim
