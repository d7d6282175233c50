#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include <nlohmann/json_fwd.hpp>

#include "app_model/settings/app_settings_view_window_previous_pain_divider_position.h"
#include "core/json/json_field_error.h"
#include "core/record/record_field.h"

namespace tavrin {

// The main window as it was at the last close. The frame is restored only when all four of x, y,
// width and height hold a value.
struct AppSettingsViewWindowPrevious {
  static constexpr std::string_view typeName = "AppSettingsViewWindowPrevious";

  bool isMaximized = false;
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> width;
  std::optional<double> height;
  AppSettingsViewWindowPreviousPainDividerPosition painDividerPosition;

  static constexpr auto fields() {
    return std::tuple{
        field("isMaximized", &AppSettingsViewWindowPrevious::isMaximized),
        field("x", &AppSettingsViewWindowPrevious::x),
        field("y", &AppSettingsViewWindowPrevious::y),
        field("width", &AppSettingsViewWindowPrevious::width),
        field("height", &AppSettingsViewWindowPrevious::height),
        field("painDividerPosition", &AppSettingsViewWindowPrevious::painDividerPosition),
    };
  }

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppSettingsViewWindowPrevious fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  bool operator==(const AppSettingsViewWindowPrevious&) const = default;
};

}  // namespace tavrin
