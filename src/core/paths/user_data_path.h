#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace tavrin {

// A file path kept in a stored record as {"path": <URI text>}; no path writes an empty object.
struct UserDataPath {
  std::optional<std::string> path;

  UserDataPath withPath(std::optional<std::string> newPath) const { return UserDataPath{std::move(newPath)}; }

  nlohmann::ordered_json toJson() const;
  // An absent or null "path" reads as no path; a "path" that is not a file URI fails.
  static UserDataPath fromJson(const nlohmann::ordered_json& json);
  std::string toString() const;

  bool operator==(const UserDataPath&) const = default;
};

}  // namespace tavrin
