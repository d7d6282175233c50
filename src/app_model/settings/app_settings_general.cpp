#include "app_model/settings/app_settings_general.h"

#include "app_model/settings/internal/settings_json.h"
#include "app_model/settings/internal/text_form.h"

namespace tavrin {

AppSettingsGeneral AppSettingsGeneral::fromJson(const nlohmann::ordered_json& json) {
  SettingsJson::expectObject(json, "AppSettingsGeneral");
  AppSettingsGeneral record;
  record.language = SettingsJson::readEnum(json, "language", record.language);
  record.theme = SettingsJson::readEnum(json, "theme", record.theme);
  record.logLevel = SettingsJson::readEnum(json, "logLevel", record.logLevel);
  record.enableEngineLogging = SettingsJson::readBool(json, "enableEngineLogging", record.enableEngineLogging);
  record.effectExpansion = SettingsJson::readBool(json, "effectExpansion", record.effectExpansion);
  record.playMethod = SettingsJson::readEnum(json, "playMethod", record.playMethod);
  record.usedDefaultAudioDevice = SettingsJson::readBool(json, "usedDefaultAudioDevice", record.usedDefaultAudioDevice);
  record.latencyMode = SettingsJson::readEnum(json, "latencyMode", record.latencyMode);
  record.latencyValue = SettingsJson::readInt(json, "latencyValue", record.latencyValue);
  record.audioDevice = SettingsJson::readRecord<AppSettingsGeneralAudioDevice>(json, "audioDevice");
  return record;
}

nlohmann::ordered_json AppSettingsGeneral::toJson() const {
  auto json = nlohmann::ordered_json::object();
  json["language"] = SettingsJson::enumJson(language);
  json["theme"] = SettingsJson::enumJson(theme);
  json["logLevel"] = SettingsJson::enumJson(logLevel);
  json["enableEngineLogging"] = enableEngineLogging;
  json["effectExpansion"] = effectExpansion;
  json["playMethod"] = SettingsJson::enumJson(playMethod);
  json["usedDefaultAudioDevice"] = usedDefaultAudioDevice;
  json["latencyMode"] = SettingsJson::enumJson(latencyMode);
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
