#pragma once

#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "app_model/settings/app_settings_view_window.h"
#include "core/json/json_field_error.h"

namespace tavrin {

// The section "view".
struct AppSettingsView {
  AppSettingsViewWindow window;

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppSettingsView fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  AppSettingsView withWindow(AppSettingsViewWindow value) const {
    auto copy = *this;
    copy.window = std::move(value);
    return copy;
  }

  bool operator==(const AppSettingsView&) const = default;
};

}  // namespace tavrin
