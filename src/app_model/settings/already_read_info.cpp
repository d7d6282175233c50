#include "app_model/settings/already_read_info.h"

#include <nlohmann/json.hpp>

#include "app_model/settings/internal/text_form.h"
#include "core/json/json_field.h"

namespace tavrin {

std::string AlreadyReadInfo::defaultVersion() { return TAVRIN_APP_VERSION; }

AlreadyReadInfo AlreadyReadInfo::fromJson(const nlohmann::ordered_json& json) {
  JsonField::requireObject(json, "AlreadyReadInfo");
  AlreadyReadInfo record;
  record.version = JsonField::text(json, "version", record.version);
  record.notification = JsonField::integer(json, "notification", record.notification);
  return record;
}

nlohmann::ordered_json AlreadyReadInfo::toJson() const {
  auto json = nlohmann::ordered_json::object();
  json["version"] = version;
  json["notification"] = notification;
  return json;
}

std::string AlreadyReadInfo::toString() const {
  return TextForm("AlreadyReadInfo").add("version", version).add("notification", notification).str();
}

}  // namespace tavrin
