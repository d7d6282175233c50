#include "app_model/settings/app_settings_engine_specific.h"

#include <nlohmann/json.hpp>

#include "app_model/settings/internal/text_form.h"
#include "core/json/json_field.h"

namespace tavrin {

AppSettingsEngineSpecific AppSettingsEngineSpecific::fromJson(const nlohmann::ordered_json& json) {
  JsonField::requireObject(json, "AppSettingsEngineSpecific");
  AppSettingsEngineSpecific record;
  record.morvek = JsonField::record<AppSettingsEngineSpecificMorvek>(json, "morvek");
  return record;
}

nlohmann::ordered_json AppSettingsEngineSpecific::toJson() const {
  auto json = nlohmann::ordered_json::object();
  json["morvek"] = morvek.toJson();
  return json;
}

std::string AppSettingsEngineSpecific::toString() const {
  return TextForm("AppSettingsEngineSpecific").add("morvek", morvek).str();
}

}  // namespace tavrin
