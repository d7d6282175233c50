#include "app_model/settings/interim/path_list_to_json_converter.h"

#include <stdexcept>

#include "app_model/settings/interim/path_to_json_converter.h"

namespace tavrin::interim {

nlohmann::ordered_json PathListToJsonConverter::toJson(const std::vector<std::filesystem::path>& paths) {
  auto array = nlohmann::ordered_json::array();
  for (const auto& path : paths) array.push_back(PathToJsonConverter::toJson(path));
  return array;
}

std::vector<std::filesystem::path> PathListToJsonConverter::fromJson(const nlohmann::ordered_json& json) {
  if (!json.is_array()) throw std::invalid_argument("A path list must be a JSON array");
  std::vector<std::filesystem::path> paths;
  paths.reserve(json.size());
  for (const auto& element : json) {
    if (!element.is_string()) throw std::invalid_argument("Every element of a path list must be a text");
    paths.push_back(PathToJsonConverter::fromJson(element.get_ref<const std::string&>()));
  }
  return paths;
}

}  // namespace tavrin::interim
