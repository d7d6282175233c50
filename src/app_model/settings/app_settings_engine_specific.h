#pragma once

#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "app_model/settings/app_settings_engine_specific_morvek.h"
#include "core/json/json_field_error.h"

namespace tavrin {

// The section "engineSpecific".
struct AppSettingsEngineSpecific {
  AppSettingsEngineSpecificMorvek morvek;

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppSettingsEngineSpecific fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  AppSettingsEngineSpecific withMorvek(AppSettingsEngineSpecificMorvek value) const {
    auto copy = *this;
    copy.morvek = std::move(value);
    return copy;
  }

  bool operator==(const AppSettingsEngineSpecific&) const = default;
};

}  // namespace tavrin
