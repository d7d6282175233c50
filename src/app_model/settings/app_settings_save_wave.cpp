#include "app_model/settings/app_settings_save_wave.h"

#include <nlohmann/json.hpp>

#include "app_model/settings/internal/enum_json.h"
#include "app_model/settings/internal/text_form.h"
#include "core/json/json_field.h"

namespace tavrin {

AppSettingsSaveWave AppSettingsSaveWave::fromJson(const nlohmann::ordered_json& json) {
  JsonField::requireObject(json, "AppSettingsSaveWave");
  AppSettingsSaveWave record;
  record.settingViewVisible = JsonField::boolean(json, "settingViewVisible", record.settingViewVisible);
  record.format = EnumJson::read(json, "format", record.format);
  record.exportAllAction = EnumJson::read(json, "exportAllAction", record.exportAllAction);
  record.saveText = JsonField::boolean(json, "saveText", record.saveText);
  record.textEncoding = EnumJson::read(json, "textEncoding", record.textEncoding);
  record.saveLab = JsonField::boolean(json, "saveLab", record.saveLab);
  record.filePathSelectionMode = EnumJson::read(json, "filePathSelectionMode", record.filePathSelectionMode);
  record.namingRule = JsonField::record<AppSettingsSaveWaveNamingRule>(json, "namingRule");
  record.customPause = JsonField::record<GeneralAppSettingsSaveWaveCustomPause>(json, "customPause");
  return record;
}

nlohmann::ordered_json AppSettingsSaveWave::toJson() const {
  auto json = nlohmann::ordered_json::object();
  json["settingViewVisible"] = settingViewVisible;
  json["format"] = EnumText::toJson(format);
  json["exportAllAction"] = EnumText::toJson(exportAllAction);
  json["saveText"] = saveText;
  json["textEncoding"] = EnumText::toJson(textEncoding);
  json["saveLab"] = saveLab;
  json["filePathSelectionMode"] = EnumText::toJson(filePathSelectionMode);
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
