#include "app_model/settings/app_settings_view_window_previous.h"

#include "core/record/record_json.h"
#include "core/record/record_text.h"

namespace tavrin {

AppSettingsViewWindowPrevious AppSettingsViewWindowPrevious::fromJson(const nlohmann::ordered_json& json) {
  return RecordJson::read<AppSettingsViewWindowPrevious>(json);
}

nlohmann::ordered_json AppSettingsViewWindowPrevious::toJson() const { return RecordJson::write(*this); }

std::string AppSettingsViewWindowPrevious::toString() const { return RecordText::text(*this); }

}  // namespace tavrin
