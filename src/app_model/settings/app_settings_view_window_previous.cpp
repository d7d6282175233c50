#include "app_model/settings/app_settings_view_window_previous.h"

#include "app_model/settings/internal/settings_json.h"
#include "app_model/settings/internal/text_form.h"

namespace tavrin {

AppSettingsViewWindowPrevious AppSettingsViewWindowPrevious::fromJson(const nlohmann::ordered_json& json) {
  SettingsJson::expectObject(json, "AppSettingsViewWindowPrevious");
  AppSettingsViewWindowPrevious record;
  record.isMaximized = SettingsJson::readBool(json, "isMaximized", record.isMaximized);
  record.x = SettingsJson::readOptionalReal(json, "x");
  record.y = SettingsJson::readOptionalReal(json, "y");
  record.width = SettingsJson::readOptionalReal(json, "width");
  record.height = SettingsJson::readOptionalReal(json, "height");
  record.painDividerPosition =
      SettingsJson::readRecord<AppSettingsViewWindowPreviousPainDividerPosition>(json, "painDividerPosition");
  return record;
}

nlohmann::ordered_json AppSettingsViewWindowPrevious::toJson() const {
  auto json = nlohmann::ordered_json::object();
  json["isMaximized"] = isMaximized;
  json["x"] = SettingsJson::optionalReal(x);
  json["y"] = SettingsJson::optionalReal(y);
  json["width"] = SettingsJson::optionalReal(width);
  json["height"] = SettingsJson::optionalReal(height);
  json["painDividerPosition"] = painDividerPosition.toJson();
  return json;
}

std::string AppSettingsViewWindowPrevious::toString() const {
  return TextForm("AppSettingsViewWindowPrevious")
      .add("isMaximized", isMaximized)
      .add("x", x)
      .add("y", y)
      .add("width", width)
      .add("height", height)
      .add("painDividerPosition", painDividerPosition)
      .str();
}

}  // namespace tavrin
