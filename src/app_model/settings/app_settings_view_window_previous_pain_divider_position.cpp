#include "app_model/settings/app_settings_view_window_previous_pain_divider_position.h"

#include "core/record/record_json.h"
#include "core/record/record_text.h"

namespace tavrin {

AppSettingsViewWindowPreviousPainDividerPosition AppSettingsViewWindowPreviousPainDividerPosition::fromJson(
    const nlohmann::ordered_json& json) {
  return RecordJson::read<AppSettingsViewWindowPreviousPainDividerPosition>(json);
}

nlohmann::ordered_json AppSettingsViewWindowPreviousPainDividerPosition::toJson() const {
  return RecordJson::write(*this);
}

std::string AppSettingsViewWindowPreviousPainDividerPosition::toString() const { return RecordText::text(*this); }

}  // namespace tavrin
