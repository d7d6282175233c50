#include "app_model/settings/app_settings.h"

#include "core/json/json_field.h"
#include "core/record/record_json.h"
#include "core/record/record_text.h"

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
    JsonField::requireObject(json, typeName);
    // Only the part the repair touches is copied: the rest is read where it stands, and the
    // section is then read again from the repaired copy.
    auto saveWavePart = nlohmann::ordered_json::object();
    if (const auto saveWave = json.find("saveWave"); saveWave != json.end()) saveWavePart["saveWave"] = *saveWave;
    fixJson(saveWavePart);
    auto record = RecordJson::read<AppSettings>(json);
    record.saveWave = FieldCodec<AppSettingsSaveWave>::read(saveWavePart, "saveWave", AppSettingsSaveWave{});
    return record;
  });
}

nlohmann::ordered_json AppSettings::toJson() const { return RecordJson::write(*this); }

std::string AppSettings::toString() const { return RecordText::text(*this); }

}  // namespace tavrin
