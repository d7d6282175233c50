#include "app_model/settings/app_settings.h"

#include <nlohmann/json.hpp>

#include "app_model/settings/internal/text_form.h"
#include "core/json/json_field.h"

namespace tavrin {

nlohmann::ordered_json& AppSettings::fixJson(nlohmann::ordered_json& json) {
  if (!json.is_object()) throw AppSettingsFormatError("AppSettings must be a JSON object");
  const auto saveWave = json.find("saveWave");
  if (saveWave == json.end() || saveWave->is_null()) return json;
  if (!saveWave->is_object()) throw AppSettingsFormatError("\"saveWave\" must be an object");
  const auto mode = saveWave->find("filePathSelectionMode");
  if (mode == saveWave->end() || mode->is_null()) return json;
  if (!mode->is_string()) throw AppSettingsFormatError("\"filePathSelectionMode\" must be a text");
  if (*mode != "dialog" && *mode != "namingRule") *mode = "dialog";
  return json;
}

AppSettings AppSettings::fromJson(const nlohmann::ordered_json& json) {
  return JsonField::withError<AppSettingsFormatError>([&] {
    JsonField::requireObject(json, "AppSettings");
    // Only the part the repair touches is copied: the rest is read where it stands.
    auto saveWavePart = nlohmann::ordered_json::object();
    if (const auto saveWave = json.find("saveWave"); saveWave != json.end()) saveWavePart["saveWave"] = *saveWave;
    fixJson(saveWavePart);
    AppSettings record;
    record.version = JsonField::text(json, "version", record.version);
    record.general = JsonField::record<AppSettingsGeneral>(json, "general");
    record.tuning = JsonField::record<AppSettingsTuning>(json, "tuning");
    record.saveWave = JsonField::record<AppSettingsSaveWave>(saveWavePart, "saveWave");
    record.engineSpecific = JsonField::record<AppSettingsEngineSpecific>(json, "engineSpecific");
    record.internal = JsonField::record<AppSettingsInternal>(json, "internal");
    record.view = JsonField::record<AppSettingsView>(json, "view");
    record.alreadyReadInfo = JsonField::record<AlreadyReadInfo>(json, "alreadyReadInfo");
    record.characterListFilterState = JsonField::record<CharacterListFilterState>(json, "characterListFilterState");
    record.userdic = JsonField::record<AppUserDictionary>(json, "userdic");
    return record;
  });
}

nlohmann::ordered_json AppSettings::toJson() const {
  auto json = nlohmann::ordered_json::object();
  json["version"] = version;
  json["general"] = general.toJson();
  json["tuning"] = tuning.toJson();
  json["saveWave"] = saveWave.toJson();
  json["engineSpecific"] = engineSpecific.toJson();
  json["internal"] = internal.toJson();
  json["view"] = view.toJson();
  json["alreadyReadInfo"] = alreadyReadInfo.toJson();
  json["characterListFilterState"] = characterListFilterState.toJson();
  json["userdic"] = userdic.toJson();
  return json;
}

std::string AppSettings::toString() const {
  return TextForm("AppSettings")
      .add("version", version)
      .add("general", general)
      .add("tuning", tuning)
      .add("saveWave", saveWave)
      .add("engineSpecific", engineSpecific)
      .add("internal", internal)
      .add("view", view)
      .add("alreadyReadInfo", alreadyReadInfo)
      .add("characterListFilterState", characterListFilterState)
      .add("userdic", userdic)
      .add("morvek6ServerTools", morvek6ServerTools)
      .add("morvek6SDK", morvek6SDK)
      .add("restriction", restriction)
      .str();
}

}  // namespace tavrin
