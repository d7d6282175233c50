#pragma once

#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "core/json/json_field_error.h"

namespace tavrin {

// The three pane divider positions, each a fraction of the space it splits. Unbounded here: the
// pane layout limits them to 0 to 1 when it takes them.
struct AppSettingsViewWindowPreviousPainDividerPosition {
  double characterListViewHorizontalProportion = 0.24;
  double illustViewInMultiViewHorizontalProportion = 0.25;
  double tuningViewVerticalProportion = 0.38;

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppSettingsViewWindowPreviousPainDividerPosition fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  AppSettingsViewWindowPreviousPainDividerPosition withCharacterListViewHorizontalProportion(double value) const {
    auto copy = *this;
    copy.characterListViewHorizontalProportion = value;
    return copy;
  }
  AppSettingsViewWindowPreviousPainDividerPosition withIllustViewInMultiViewHorizontalProportion(double value) const {
    auto copy = *this;
    copy.illustViewInMultiViewHorizontalProportion = value;
    return copy;
  }
  AppSettingsViewWindowPreviousPainDividerPosition withTuningViewVerticalProportion(double value) const {
    auto copy = *this;
    copy.tuningViewVerticalProportion = value;
    return copy;
  }

  bool operator==(const AppSettingsViewWindowPreviousPainDividerPosition&) const = default;
};

}  // namespace tavrin
