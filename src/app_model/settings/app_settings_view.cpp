#include "app_model/settings/app_settings_view.h"

#include "core/record/record_json.h"
#include "core/record/record_text.h"

namespace tavrin {

AppSettingsView AppSettingsView::fromJson(const nlohmann::ordered_json& json) {
  return RecordJson::read<AppSettingsView>(json);
}

nlohmann::ordered_json AppSettingsView::toJson() const { return RecordJson::write(*this); }

std::string AppSettingsView::toString() const { return RecordText::text(*this); }

}  // namespace tavrin
