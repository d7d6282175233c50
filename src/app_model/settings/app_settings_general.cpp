#include "app_model/settings/app_settings_general.h"

#include <nlohmann/json.hpp>

#include "app_model/settings/internal/enum_json.h"
#include "app_model/settings/internal/text_form.h"
#include "core/json/json_field.h"

namespace tavrin {

AppSettingsGeneral AppSettingsGeneral::fromJson(const nlohmann::ordered_json& json) {
  JsonField::requireObject(json, "AppSettingsGeneral");
  AppSettingsGeneral record;
  record.language = EnumJson::read(json, "language", record.language);
  record.theme = EnumJson::read(json, "theme", record.theme);
  record.logLevel = EnumJson::read(json, "logLevel", record.logLevel);
  record.enableEngineLogging = JsonField::boolean(json, "enableEngineLogging", record.enableEngineLogging);
  record.effectExpansion = JsonField::boolean(json, "effectExpansion", record.effectExpansion);
  record.playMethod = EnumJson::read(json, "playMethod", record.playMethod);
  record.usedDefaultAudioDevice = JsonField::boolean(json, "usedDefaultAudioDevice", record.usedDefaultAudioDevice);
  record.latencyMode = EnumJson::read(json, "latencyMode", record.latencyMode);
  record.latencyValue = JsonField::integer(json, "latencyValue", record.latencyValue);
  record.audioDevice = JsonField::record<AppSettingsGeneralAudioDevice>(json, "audioDevice");
  return record;
}

nlohmann::ordered_json AppSettingsGeneral::toJson() const {
  auto json = nlohmann::ordered_json::object();
  json["language"] = EnumText::toJson(language);
  json["theme"] = EnumText::toJson(theme);
  json["logLevel"] = EnumText::toJson(logLevel);
  json["enableEngineLogging"] = enableEngineLogging;
  json["effectExpansion"] = effectExpansion;
  json["playMethod"] = EnumText::toJson(playMethod);
  json["usedDefaultAudioDevice"] = usedDefaultAudioDevice;
  json["latencyMode"] = EnumText::toJson(latencyMode);
  json["latencyValue"] = latencyValue;
  json["audioDevice"] = audioDevice.toJson();
  return json;
}

std::string AppSettingsGeneral::toString() const {
  return TextForm("AppSettingsGeneral")
      .add("language", language)
      .add("theme", theme)
      .add("logLevel", logLevel)
      .add("enableEngineLogging", enableEngineLogging)
      .add("effectExpansion", effectExpansion)
      .add("playMethod", playMethod)
      .add("usedDefaultAudioDevice", usedDefaultAudioDevice)
      .add("latencyMode", latencyMode)
      .add("latencyValue", latencyValue)
      .add("audioDevice", audioDevice)
      .str();
}

}  // namespace tavrin
