#include "app_model/settings/app_settings_general_audio_device.h"

#include "core/record/record_json.h"
#include "core/record/record_text.h"

namespace tavrin {

AppSettingsGeneralAudioDevice AppSettingsGeneralAudioDevice::fromJson(const nlohmann::ordered_json& json) {
  return RecordJson::read<AppSettingsGeneralAudioDevice>(json);
}

nlohmann::ordered_json AppSettingsGeneralAudioDevice::toJson() const { return RecordJson::write(*this); }

std::string AppSettingsGeneralAudioDevice::toString() const { return RecordText::text(*this); }

}  // namespace tavrin
