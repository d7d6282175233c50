#include "core/paths/user_data_path.h"

#include <nlohmann/json.hpp>

#include "core/app_error.h"
#include "core/paths/path_to_json_converter.h"

namespace tavrin {

nlohmann::ordered_json UserDataPath::toJson() const {
  auto json = nlohmann::ordered_json::object();
  if (path) json["path"] = PathToJsonConverter::toJson(*path);
  return json;
}

UserDataPath UserDataPath::fromJson(const nlohmann::ordered_json& json) {
  if (json.is_null()) return {};
  if (!json.is_object()) throw ArgumentError("A path record must be a JSON object");
  auto it = json.find("path");
  if (it == json.end()) return {};
  return UserDataPath{PathToJsonConverter::fromJsonValue(*it)};
}

std::string UserDataPath::toString() const {
  return "UserDataPath(path: " + (path ? *path : std::string("null")) + ")";
}

}  // namespace tavrin
