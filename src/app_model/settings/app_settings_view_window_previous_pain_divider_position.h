#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include <nlohmann/json_fwd.hpp>

#include "core/json/json_field_error.h"
#include "core/record/record_field.h"

namespace tavrin {

// The three pane divider positions, each a fraction of the space it splits. Unbounded here: the
// pane layout limits them to 0 to 1 when it takes them.
struct AppSettingsViewWindowPreviousPainDividerPosition {
  static constexpr std::string_view typeName = "AppSettingsViewWindowPreviousPainDividerPosition";

  double characterListViewHorizontalProportion = 0.24;
  double illustViewInMultiViewHorizontalProportion = 0.25;
  double tuningViewVerticalProportion = 0.38;

  static constexpr auto fields() {
    return std::tuple{
        field("characterListViewHorizontalProportion",
              &AppSettingsViewWindowPreviousPainDividerPosition::characterListViewHorizontalProportion),
        field("illustViewInMultiViewHorizontalProportion",
              &AppSettingsViewWindowPreviousPainDividerPosition::illustViewInMultiViewHorizontalProportion),
        field("tuningViewVerticalProportion",
              &AppSettingsViewWindowPreviousPainDividerPosition::tuningViewVerticalProportion),
    };
  }

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppSettingsViewWindowPreviousPainDividerPosition fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  bool operator==(const AppSettingsViewWindowPreviousPainDividerPosition&) const = default;
};

}  // namespace tavrin
