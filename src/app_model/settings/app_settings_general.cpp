#include "app_model/settings/app_settings_general.h"

#include "core/record/record_json.h"
#include "core/record/record_text.h"

namespace tavrin {

AppSettingsGeneral AppSettingsGeneral::fromJson(const nlohmann::ordered_json& json) {
  return RecordJson::read<AppSettingsGeneral>(json);
}

nlohmann::ordered_json AppSettingsGeneral::toJson() const { return RecordJson::write(*this); }

std::string AppSettingsGeneral::toString() const { return RecordText::text(*this); }

}  // namespace tavrin
