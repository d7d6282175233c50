#pragma once

#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "app_model/settings/app_settings_view_window_previous_pain_divider_position.h"
#include "core/json/json_field_error.h"

namespace tavrin {

// The main window as it was at the last close. The frame is restored only when all four of x, y,
// width and height hold a value.
struct AppSettingsViewWindowPrevious {
  bool isMaximized = false;
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> width;
  std::optional<double> height;
  AppSettingsViewWindowPreviousPainDividerPosition painDividerPosition;

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppSettingsViewWindowPrevious fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  AppSettingsViewWindowPrevious withIsMaximized(bool value) const {
    auto copy = *this;
    copy.isMaximized = value;
    return copy;
  }
  AppSettingsViewWindowPrevious withX(std::optional<double> value) const {
    auto copy = *this;
    copy.x = std::move(value);
    return copy;
  }
  AppSettingsViewWindowPrevious withY(std::optional<double> value) const {
    auto copy = *this;
    copy.y = std::move(value);
    return copy;
  }
  AppSettingsViewWindowPrevious withWidth(std::optional<double> value) const {
    auto copy = *this;
    copy.width = std::move(value);
    return copy;
  }
  AppSettingsViewWindowPrevious withHeight(std::optional<double> value) const {
    auto copy = *this;
    copy.height = std::move(value);
    return copy;
  }
  AppSettingsViewWindowPrevious withPainDividerPosition(AppSettingsViewWindowPreviousPainDividerPosition value) const {
    auto copy = *this;
    copy.painDividerPosition = std::move(value);
    return copy;
  }

  bool operator==(const AppSettingsViewWindowPrevious&) const = default;
};

}  // namespace tavrin
