#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include <nlohmann/json_fwd.hpp>

#include "app_model/settings/tuning_automation_edit_unit.h"
#include "core/json/json_field_error.h"
#include "core/record/record_field.h"

namespace tavrin {

// The section "tuning".
struct AppSettingsTuning {
  static constexpr std::string_view typeName = "AppSettingsTuning";

  TuningAutomationEditUnit automationEditUnit = TuningAutomationEditUnit::accentPhrase;
  // Never stored: every record holds 20.
  int maxUndoHistoryCount = 20;

  static constexpr auto fields() {
    return std::tuple{
        field("automationEditUnit", &AppSettingsTuning::automationEditUnit),
        memoryField("maxUndoHistoryCount", &AppSettingsTuning::maxUndoHistoryCount),
    };
  }

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppSettingsTuning fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  bool operator==(const AppSettingsTuning&) const = default;
};

}  // namespace tavrin
