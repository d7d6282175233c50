#include "app_model/settings/app_settings_save_wave_naming_rule.h"

#include "app_model/settings/interim/path_to_json_converter.h"
#include "app_model/settings/internal/settings_json.h"
#include "app_model/settings/internal/text_form.h"

namespace tavrin {

AppSettingsSaveWaveNamingRule AppSettingsSaveWaveNamingRule::fromJson(const nlohmann::ordered_json& json) {
  SettingsJson::expectObject(json, "AppSettingsSaveWaveNamingRule");
  AppSettingsSaveWaveNamingRule record;
  record.directory = SettingsJson::readPath(json, "directory");
  record.file = SettingsJson::readString(json, "file", record.file);
  record.textLength = SettingsJson::readInt(json, "textLength", record.textLength);
  record.numberDigit = SettingsJson::readInt(json, "numberDigit", record.numberDigit);
  record.numberStart = SettingsJson::readInt(json, "numberStart", record.numberStart);
  return record;
}

nlohmann::ordered_json AppSettingsSaveWaveNamingRule::toJson() const {
  auto json = nlohmann::ordered_json::object();
  json["directory"] = interim::PathToJsonConverter::toJson(directory);
  json["file"] = file;
  json["textLength"] = textLength;
  json["numberDigit"] = numberDigit;
  json["numberStart"] = numberStart;
  return json;
}

std::string AppSettingsSaveWaveNamingRule::toString() const {
  return TextForm("AppSettingsSaveWaveNamingRule")
      .add("directory", directory)
      .add("file", file)
      .add("textLength", textLength)
      .add("numberDigit", numberDigit)
      .add("numberStart", numberStart)
      .str();
}

}  // namespace tavrin
