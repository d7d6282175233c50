#include "app_model/settings/app_settings_view_window_previous_pain_divider_position.h"

#include <nlohmann/json.hpp>

#include "app_model/settings/internal/text_form.h"
#include "core/json/json_field.h"

namespace tavrin {

AppSettingsViewWindowPreviousPainDividerPosition AppSettingsViewWindowPreviousPainDividerPosition::fromJson(
    const nlohmann::ordered_json& json) {
  JsonField::requireObject(json, "AppSettingsViewWindowPreviousPainDividerPosition");
  AppSettingsViewWindowPreviousPainDividerPosition record;
  record.characterListViewHorizontalProportion =
      JsonField::real(json, "characterListViewHorizontalProportion", record.characterListViewHorizontalProportion);
  record.illustViewInMultiViewHorizontalProportion = JsonField::real(json, "illustViewInMultiViewHorizontalProportion",
                                                                     record.illustViewInMultiViewHorizontalProportion);
  record.tuningViewVerticalProportion =
      JsonField::real(json, "tuningViewVerticalProportion", record.tuningViewVerticalProportion);
  return record;
}

nlohmann::ordered_json AppSettingsViewWindowPreviousPainDividerPosition::toJson() const {
  auto json = nlohmann::ordered_json::object();
  json["characterListViewHorizontalProportion"] = characterListViewHorizontalProportion;
  json["illustViewInMultiViewHorizontalProportion"] = illustViewInMultiViewHorizontalProportion;
  json["tuningViewVerticalProportion"] = tuningViewVerticalProportion;
  return json;
}

std::string AppSettingsViewWindowPreviousPainDividerPosition::toString() const {
  return TextForm("AppSettingsViewWindowPreviousPainDividerPosition")
      .add("characterListViewHorizontalProportion", characterListViewHorizontalProportion)
      .add("illustViewInMultiViewHorizontalProportion", illustViewInMultiViewHorizontalProportion)
      .add("tuningViewVerticalProportion", tuningViewVerticalProportion)
      .str();
}

}  // namespace tavrin
