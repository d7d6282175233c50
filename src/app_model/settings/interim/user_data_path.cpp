#include "app_model/settings/interim/user_data_path.h"

#include <stdexcept>

#include "app_model/settings/interim/path_to_json_converter.h"

namespace tavrin::interim {

UserDataPath UserDataPath::fromJson(const nlohmann::ordered_json& json) {
  if (!json.is_object()) throw std::invalid_argument("A stored path must be a JSON object");
  const auto it = json.find("path");
  if (it == json.end() || it->is_null()) return {};
  if (!it->is_string()) throw std::invalid_argument("\"path\" must be a text");
  return UserDataPath{PathToJsonConverter::fromJson(it->get_ref<const std::string&>())};
}

nlohmann::ordered_json UserDataPath::toJson() const {
  auto json = nlohmann::ordered_json::object();
  if (path) json["path"] = PathToJsonConverter::toJson(*path);
  return json;
}

std::string UserDataPath::toString() const {
  return "UserDataPath(path: " + (path ? path->string() : std::string("null")) + ")";
}

}  // namespace tavrin::interim
