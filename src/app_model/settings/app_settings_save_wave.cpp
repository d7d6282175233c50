#include "app_model/settings/app_settings_save_wave.h"

#include "core/record/record_json.h"
#include "core/record/record_text.h"

namespace tavrin {

AppSettingsSaveWave AppSettingsSaveWave::fromJson(const nlohmann::ordered_json& json) {
  return RecordJson::read<AppSettingsSaveWave>(json);
}

nlohmann::ordered_json AppSettingsSaveWave::toJson() const { return RecordJson::write(*this); }

std::string AppSettingsSaveWave::toString() const { return RecordText::text(*this); }

}  // namespace tavrin
