#include "app_model/settings/app_settings_internal.h"

#include <nlohmann/json.hpp>

#include "app_model/settings/internal/text_form.h"
#include "core/json/json_field.h"
#include "core/paths/path_list_to_json_converter.h"

namespace tavrin {

AppSettingsInternal AppSettingsInternal::fromJson(const nlohmann::ordered_json& json) {
  JsonField::requireObject(json, "AppSettingsInternal");
  AppSettingsInternal record;
  if (const auto* paths = JsonField::find(json, "recentProjectPath")) {
    for (auto& path : PathListToJsonConverter::fromJson(*paths)) record.recentProjectPath.emplace_back(std::move(path));
  }
  return record;
}

nlohmann::ordered_json AppSettingsInternal::toJson() const {
  auto json = nlohmann::ordered_json::object();
  std::vector<std::string> paths;
  for (const auto& path : recentProjectPath) paths.push_back(path.string());
  json["recentProjectPath"] = PathListToJsonConverter::toJson(paths);
  return json;
}

std::string AppSettingsInternal::toString() const {
  return TextForm("AppSettingsInternal").add("recentProjectPath", recentProjectPath).str();
}

}  // namespace tavrin
