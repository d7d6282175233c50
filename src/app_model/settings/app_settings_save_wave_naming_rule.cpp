#include "app_model/settings/app_settings_save_wave_naming_rule.h"

#include <nlohmann/json.hpp>

#include "app_model/settings/internal/text_form.h"
#include "core/json/json_field.h"
#include "core/paths/path_to_json_converter.h"

namespace tavrin {

AppSettingsSaveWaveNamingRule AppSettingsSaveWaveNamingRule::fromJson(const nlohmann::ordered_json& json) {
  JsonField::requireObject(json, "AppSettingsSaveWaveNamingRule");
  AppSettingsSaveWaveNamingRule record;
  record.directory = PathToJsonConverter::fromJson(JsonField::text(json, "directory"));
  record.file = JsonField::text(json, "file", record.file);
  record.textLength = JsonField::integer(json, "textLength", record.textLength);
  record.numberDigit = JsonField::integer(json, "numberDigit", record.numberDigit);
  record.numberStart = JsonField::integer(json, "numberStart", record.numberStart);
  return record;
}

nlohmann::ordered_json AppSettingsSaveWaveNamingRule::toJson() const {
  auto json = nlohmann::ordered_json::object();
  json["directory"] = PathToJsonConverter::toJson(directory.string());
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
