#include "app_model/settings/app_settings_view_window.h"

#include <nlohmann/json.hpp>

#include "app_model/settings/internal/enum_json.h"
#include "app_model/settings/internal/text_form.h"
#include "core/json/json_field.h"

namespace tavrin {

AppSettingsViewWindow AppSettingsViewWindow::fromJson(const nlohmann::ordered_json& json) {
  JsonField::requireObject(json, "AppSettingsViewWindow");
  AppSettingsViewWindow record;
  record.mode = EnumJson::read(json, "mode", record.mode);
  record.previous = JsonField::record<AppSettingsViewWindowPrevious>(json, "previous");
  return record;
}

nlohmann::ordered_json AppSettingsViewWindow::toJson() const {
  auto json = nlohmann::ordered_json::object();
  json["mode"] = EnumText::toJson(mode);
  json["previous"] = previous.toJson();
  return json;
}

std::string AppSettingsViewWindow::toString() const {
  return TextForm("AppSettingsViewWindow").add("mode", mode).add("previous", previous).str();
}

}  // namespace tavrin
