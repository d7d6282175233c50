#include "app_model/settings/app_settings_general_audio_device.h"

#include <nlohmann/json.hpp>

#include "app_model/settings/internal/text_form.h"
#include "core/json/json_field.h"

namespace tavrin {

AppSettingsGeneralAudioDevice AppSettingsGeneralAudioDevice::fromJson(const nlohmann::ordered_json& json) {
  JsonField::requireObject(json, "AppSettingsGeneralAudioDevice");
  AppSettingsGeneralAudioDevice record;
  record.index = JsonField::integer(json, "index", record.index);
  record.name = JsonField::text(json, "name", record.name);
  return record;
}

nlohmann::ordered_json AppSettingsGeneralAudioDevice::toJson() const {
  auto json = nlohmann::ordered_json::object();
  json["index"] = index;
  json["name"] = name;
  return json;
}

std::string AppSettingsGeneralAudioDevice::toString() const {
  return TextForm("AppSettingsGeneralAudioDevice").add("index", index).add("name", name).str();
}

}  // namespace tavrin
