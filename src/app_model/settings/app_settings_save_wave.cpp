#include "app_model/settings/app_settings_save_wave.h"

#include "app_model/settings/internal/settings_json.h"
#include "app_model/settings/internal/text_form.h"

namespace tavrin {

AppSettingsSaveWave AppSettingsSaveWave::fromJson(const nlohmann::ordered_json& json) {
  SettingsJson::expectObject(json, "AppSettingsSaveWave");
  AppSettingsSaveWave record;
  record.settingViewVisible = SettingsJson::readBool(json, "settingViewVisible", record.settingViewVisible);
  record.format = SettingsJson::readEnum(json, "format", record.format);
  record.exportAllAction = SettingsJson::readEnum(json, "exportAllAction", record.exportAllAction);
  record.saveText = SettingsJson::readBool(json, "saveText", record.saveText);
  record.textEncoding = SettingsJson::readEnum(json, "textEncoding", record.textEncoding);
  record.saveLab = SettingsJson::readBool(json, "saveLab", record.saveLab);
  record.filePathSelectionMode = SettingsJson::readEnum(json, "filePathSelectionMode", record.filePathSelectionMode);
  record.namingRule = SettingsJson::readRecord<AppSettingsSaveWaveNamingRule>(json, "namingRule");
  record.customPause = SettingsJson::readRecord<GeneralAppSettingsSaveWaveCustomPause>(json, "customPause");
  return record;
}

nlohmann::ordered_json AppSettingsSaveWave::toJson() const {
  auto json = nlohmann::ordered_json::object();
  json["settingViewVisible"] = settingViewVisible;
  json["format"] = SettingsJson::enumJson(format);
  json["exportAllAction"] = SettingsJson::enumJson(exportAllAction);
  json["saveText"] = saveText;
  json["textEncoding"] = SettingsJson::enumJson(textEncoding);
  json["saveLab"] = saveLab;
  json["filePathSelectionMode"] = SettingsJson::enumJson(filePathSelectionMode);
  json["namingRule"] = namingRule.toJson();
  json["customPause"] = customPause.toJson();
  return json;
}

std::string AppSettingsSaveWave::toString() const {
  return TextForm("AppSettingsSaveWave")
      .add("settingViewVisible", settingViewVisible)
      .add("format", format)
      .add("exportAllAction", exportAllAction)
      .add("saveText", saveText)
      .add("textEncoding", textEncoding)
      .add("saveLab", saveLab)
      .add("filePathSelectionMode", filePathSelectionMode)
      .add("namingRule", namingRule)
      .add("customPause", customPause)
      .str();
}

}  // namespace tavrin
