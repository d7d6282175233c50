#include "app_model/settings/general_app_settings_save_wave_custom_pause.h"

#include "core/record/record_json.h"
#include "core/record/record_text.h"

namespace tavrin {

GeneralAppSettingsSaveWaveCustomPause GeneralAppSettingsSaveWaveCustomPause::fromJson(
    const nlohmann::ordered_json& json) {
  return RecordJson::read<GeneralAppSettingsSaveWaveCustomPause>(json);
}

nlohmann::ordered_json GeneralAppSettingsSaveWaveCustomPause::toJson() const { return RecordJson::write(*this); }

std::string GeneralAppSettingsSaveWaveCustomPause::toString() const { return RecordText::text(*this); }

}  // namespace tavrin
