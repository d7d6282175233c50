#include "app_model/settings/app_user_dictionary.h"

#include <nlohmann/json.hpp>

#include "app_model/settings/internal/text_form.h"
#include "core/json/json_field.h"

namespace tavrin {

AppUserDictionary AppUserDictionary::fromJson(const nlohmann::ordered_json& json) {
  JsonField::requireObject(json, "AppUserDictionary");
  AppUserDictionary record;
  record.wdic = JsonField::record<UserDataPath>(json, "wdic");
  record.pdic = JsonField::record<UserDataPath>(json, "pdic");
  record.sdic = JsonField::record<UserDataPath>(json, "sdic");
  return record;
}

nlohmann::ordered_json AppUserDictionary::toJson() const {
  auto json = nlohmann::ordered_json::object();
  json["wdic"] = wdic.toJson();
  json["pdic"] = pdic.toJson();
  json["sdic"] = sdic.toJson();
  return json;
}

std::string AppUserDictionary::toString() const {
  return TextForm("AppUserDictionary")
      .add("wdic", wdic)
      .add("pdic", pdic)
      .add("sdic", sdic)
      .add("masterWdic", masterWdic)
      .add("tuningFile", tuningFile)
      .add("tuningFileCompatibility2", tuningFileCompatibility2)
      .str();
}

}  // namespace tavrin
