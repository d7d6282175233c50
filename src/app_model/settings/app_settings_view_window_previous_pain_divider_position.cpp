#include "app_model/settings/app_settings_view_window_previous_pain_divider_position.h"

#include "app_model/settings/internal/settings_json.h"
#include "app_model/settings/internal/text_form.h"

namespace tavrin {

AppSettingsViewWindowPreviousPainDividerPosition AppSettingsViewWindowPreviousPainDividerPosition::fromJson(
    const nlohmann::ordered_json& json) {
  SettingsJson::expectObject(json, "AppSettingsViewWindowPreviousPainDividerPosition");
  AppSettingsViewWindowPreviousPainDividerPosition record;
  record.characterListViewHorizontalProportion = SettingsJson::readReal(json, "characterListViewHorizontalProportion",
                                                                        record.characterListViewHorizontalProportion);
  record.illustViewInMultiViewHorizontalProportion = SettingsJson::readReal(
      json, "illustViewInMultiViewHorizontalProportion", record.illustViewInMultiViewHorizontalProportion);
  record.tuningViewVerticalProportion =
      SettingsJson::readReal(json, "tuningViewVerticalProportion", record.tuningViewVerticalProportion);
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
