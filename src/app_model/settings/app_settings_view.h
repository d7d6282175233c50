#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include <nlohmann/json_fwd.hpp>

#include "app_model/settings/app_settings_view_window.h"
#include "core/json/json_field_error.h"
#include "core/record/record_field.h"

namespace tavrin {

// The section "view".
struct AppSettingsView {
  static constexpr std::string_view typeName = "AppSettingsView";

  AppSettingsViewWindow window;

  static constexpr auto fields() {
    return std::tuple{
        field("window", &AppSettingsView::window),
    };
  }

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppSettingsView fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  bool operator==(const AppSettingsView&) const = default;
};

}  // namespace tavrin
