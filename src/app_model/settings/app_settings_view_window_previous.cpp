#include "app_model/settings/app_settings_view_window_previous.h"

#include <nlohmann/json.hpp>

#include "app_model/settings/internal/text_form.h"
#include "core/json/json_field.h"

namespace tavrin {

namespace {

nlohmann::ordered_json realOrNull(const std::optional<double>& value) {
  return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

}  // namespace

AppSettingsViewWindowPrevious AppSettingsViewWindowPrevious::fromJson(const nlohmann::ordered_json& json) {
  JsonField::requireObject(json, "AppSettingsViewWindowPrevious");
  AppSettingsViewWindowPrevious record;
  record.isMaximized = JsonField::boolean(json, "isMaximized", record.isMaximized);
  record.x = JsonField::optionalReal(json, "x");
  record.y = JsonField::optionalReal(json, "y");
  record.width = JsonField::optionalReal(json, "width");
  record.height = JsonField::optionalReal(json, "height");
  record.painDividerPosition =
      JsonField::record<AppSettingsViewWindowPreviousPainDividerPosition>(json, "painDividerPosition");
  return record;
}

nlohmann::ordered_json AppSettingsViewWindowPrevious::toJson() const {
  auto json = nlohmann::ordered_json::object();
  json["isMaximized"] = isMaximized;
  json["x"] = realOrNull(x);
  json["y"] = realOrNull(y);
  json["width"] = realOrNull(width);
  json["height"] = realOrNull(height);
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
