#include "app_model/settings/app_settings_view_window.h"

#include "core/record/record_json.h"
#include "core/record/record_text.h"

namespace tavrin {

AppSettingsViewWindow AppSettingsViewWindow::fromJson(const nlohmann::ordered_json& json) {
  return RecordJson::read<AppSettingsViewWindow>(json);
}

nlohmann::ordered_json AppSettingsViewWindow::toJson() const { return RecordJson::write(*this); }

std::string AppSettingsViewWindow::toString() const { return RecordText::text(*this); }

}  // namespace tavrin
