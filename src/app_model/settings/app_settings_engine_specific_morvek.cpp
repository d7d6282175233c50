#include "app_model/settings/app_settings_engine_specific_morvek.h"

#include "core/record/record_json.h"
#include "core/record/record_text.h"

namespace tavrin {

AppSettingsEngineSpecificMorvek AppSettingsEngineSpecificMorvek::fromJson(const nlohmann::ordered_json& json) {
  return RecordJson::read<AppSettingsEngineSpecificMorvek>(json);
}

nlohmann::ordered_json AppSettingsEngineSpecificMorvek::toJson() const { return RecordJson::write(*this); }

std::string AppSettingsEngineSpecificMorvek::toString() const { return RecordText::text(*this); }

}  // namespace tavrin
