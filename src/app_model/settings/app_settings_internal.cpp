#include "app_model/settings/app_settings_internal.h"

#include "app_model/settings/interim/path_list_to_json_converter.h"
#include "app_model/settings/internal/settings_json.h"
#include "app_model/settings/internal/text_form.h"

namespace tavrin {

AppSettingsInternal AppSettingsInternal::fromJson(const nlohmann::ordered_json& json) {
  SettingsJson::expectObject(json, "AppSettingsInternal");
  AppSettingsInternal record;
  record.recentProjectPath = SettingsJson::readPathList(json, "recentProjectPath");
  return record;
}

nlohmann::ordered_json AppSettingsInternal::toJson() const {
  auto json = nlohmann::ordered_json::object();
  json["recentProjectPath"] = interim::PathListToJsonConverter::toJson(recentProjectPath);
  return json;
}

std::string AppSettingsInternal::toString() const {
  return TextForm("AppSettingsInternal").add("recentProjectPath", recentProjectPath).str();
}

}  // namespace tavrin
