#include "app_model/settings/app_settings_engine_specific_morvek.h"

#include <nlohmann/json.hpp>

#include "app_model/settings/internal/text_form.h"
#include "core/json/json_field.h"

namespace tavrin {

AppSettingsEngineSpecificMorvek AppSettingsEngineSpecificMorvek::fromJson(const nlohmann::ordered_json& json) {
  JsonField::requireObject(json, "AppSettingsEngineSpecificMorvek");
  AppSettingsEngineSpecificMorvek record;
  record.masterVolume = JsonField::real(json, "masterVolume", record.masterVolume);
  return record;
}

nlohmann::ordered_json AppSettingsEngineSpecificMorvek::toJson() const {
  auto json = nlohmann::ordered_json::object();
  json["masterVolume"] = masterVolume;
  return json;
}

std::string AppSettingsEngineSpecificMorvek::toString() const {
  return TextForm("AppSettingsEngineSpecificMorvek").add("masterVolume", masterVolume).str();
}

}  // namespace tavrin
