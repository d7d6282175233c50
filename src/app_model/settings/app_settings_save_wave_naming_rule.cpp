#include "app_model/settings/app_settings_save_wave_naming_rule.h"

#include "core/record/record_json.h"
#include "core/record/record_text.h"

namespace tavrin {

AppSettingsSaveWaveNamingRule AppSettingsSaveWaveNamingRule::fromJson(const nlohmann::ordered_json& json) {
  return RecordJson::read<AppSettingsSaveWaveNamingRule>(json);
}

nlohmann::ordered_json AppSettingsSaveWaveNamingRule::toJson() const { return RecordJson::write(*this); }

std::string AppSettingsSaveWaveNamingRule::toString() const { return RecordText::text(*this); }

}  // namespace tavrin
