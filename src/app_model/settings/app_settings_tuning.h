#pragma once

#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "app_model/settings/tuning_automation_edit_unit.h"
#include "core/json/json_field_error.h"

namespace tavrin {

// The section "tuning".
struct AppSettingsTuning {
  TuningAutomationEditUnit automationEditUnit = TuningAutomationEditUnit::accentPhrase;
  // Never stored: every record holds 20.
  int maxUndoHistoryCount = 20;

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppSettingsTuning fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  AppSettingsTuning withAutomationEditUnit(TuningAutomationEditUnit value) const {
    auto copy = *this;
    copy.automationEditUnit = value;
    return copy;
  }

  bool operator==(const AppSettingsTuning&) const = default;
};

}  // namespace tavrin
