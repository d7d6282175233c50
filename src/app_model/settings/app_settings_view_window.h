#pragma once

#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "app_model/settings/app_settings_view_window_previous.h"
#include "app_model/settings/view_window_setup_location_mode.h"
#include "core/json/json_field_error.h"

namespace tavrin {

// Placement of the main window at start-up.
struct AppSettingsViewWindow {
  ViewWindowSetupLocationMode mode = ViewWindowSetupLocationMode::keepPrevious;
  AppSettingsViewWindowPrevious previous;

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppSettingsViewWindow fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  AppSettingsViewWindow withMode(ViewWindowSetupLocationMode value) const {
    auto copy = *this;
    copy.mode = value;
    return copy;
  }
  AppSettingsViewWindow withPrevious(AppSettingsViewWindowPrevious value) const {
    auto copy = *this;
    copy.previous = std::move(value);
    return copy;
  }

  bool operator==(const AppSettingsViewWindow&) const = default;
};

}  // namespace tavrin
