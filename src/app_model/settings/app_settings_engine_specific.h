#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include <nlohmann/json_fwd.hpp>

#include "app_model/settings/app_settings_engine_specific_morvek.h"
#include "core/json/json_field_error.h"
#include "core/record/record_field.h"

namespace tavrin {

// The section "engineSpecific".
struct AppSettingsEngineSpecific {
  static constexpr std::string_view typeName = "AppSettingsEngineSpecific";

  AppSettingsEngineSpecificMorvek morvek;

  static constexpr auto fields() {
    return std::tuple{
        field("morvek", &AppSettingsEngineSpecific::morvek),
    };
  }

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppSettingsEngineSpecific fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  bool operator==(const AppSettingsEngineSpecific&) const = default;
};

}  // namespace tavrin
