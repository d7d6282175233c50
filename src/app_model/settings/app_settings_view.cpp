#include "app_model/settings/app_settings_view.h"

#include <nlohmann/json.hpp>

#include "app_model/settings/internal/text_form.h"
#include "core/json/json_field.h"

namespace tavrin {

AppSettingsView AppSettingsView::fromJson(const nlohmann::ordered_json& json) {
  JsonField::requireObject(json, "AppSettingsView");
  AppSettingsView record;
  record.window = JsonField::record<AppSettingsViewWindow>(json, "window");
  return record;
}

nlohmann::ordered_json AppSettingsView::toJson() const {
  auto json = nlohmann::ordered_json::object();
  json["window"] = window.toJson();
  return json;
}

std::string AppSettingsView::toString() const { return TextForm("AppSettingsView").add("window", window).str(); }

}  // namespace tavrin
