#include "app_model/settings/app_settings_engine_specific.h"

#include "core/record/record_json.h"
#include "core/record/record_text.h"

namespace tavrin {

AppSettingsEngineSpecific AppSettingsEngineSpecific::fromJson(const nlohmann::ordered_json& json) {
  return RecordJson::read<AppSettingsEngineSpecific>(json);
}

nlohmann::ordered_json AppSettingsEngineSpecific::toJson() const { return RecordJson::write(*this); }

std::string AppSettingsEngineSpecific::toString() const { return RecordText::text(*this); }

}  // namespace tavrin
