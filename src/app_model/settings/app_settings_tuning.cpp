#include "app_model/settings/app_settings_tuning.h"

#include <nlohmann/json.hpp>

#include "app_model/settings/internal/enum_json.h"
#include "app_model/settings/internal/text_form.h"
#include "core/json/json_field.h"

namespace tavrin {

AppSettingsTuning AppSettingsTuning::fromJson(const nlohmann::ordered_json& json) {
  JsonField::requireObject(json, "AppSettingsTuning");
  AppSettingsTuning record;
  record.automationEditUnit = EnumJson::read(json, "automationEditUnit", record.automationEditUnit);
  return record;
}

nlohmann::ordered_json AppSettingsTuning::toJson() const {
  auto json = nlohmann::ordered_json::object();
  json["automationEditUnit"] = EnumText::toJson(automationEditUnit);
  return json;
}

std::string AppSettingsTuning::toString() const {
  return TextForm("AppSettingsTuning")
      .add("automationEditUnit", automationEditUnit)
      .add("maxUndoHistoryCount", maxUndoHistoryCount)
      .str();
}

}  // namespace tavrin
