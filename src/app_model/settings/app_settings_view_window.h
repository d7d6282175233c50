#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include <nlohmann/json_fwd.hpp>

#include "app_model/settings/app_settings_view_window_previous.h"
#include "app_model/settings/view_window_setup_location_mode.h"
#include "core/json/json_field_error.h"
#include "core/record/record_field.h"

namespace tavrin {

// Placement of the main window at start-up.
struct AppSettingsViewWindow {
  static constexpr std::string_view typeName = "AppSettingsViewWindow";

  ViewWindowSetupLocationMode mode = ViewWindowSetupLocationMode::keepPrevious;
  AppSettingsViewWindowPrevious previous;

  static constexpr auto fields() {
    return std::tuple{
        field("mode", &AppSettingsViewWindow::mode),
        field("previous", &AppSettingsViewWindow::previous),
    };
  }

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppSettingsViewWindow fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  bool operator==(const AppSettingsViewWindow&) const = default;
};

}  // namespace tavrin
