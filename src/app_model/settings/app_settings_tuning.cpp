#include "app_model/settings/app_settings_tuning.h"

#include "core/record/record_json.h"
#include "core/record/record_text.h"

namespace tavrin {

AppSettingsTuning AppSettingsTuning::fromJson(const nlohmann::ordered_json& json) {
  return RecordJson::read<AppSettingsTuning>(json);
}

nlohmann::ordered_json AppSettingsTuning::toJson() const { return RecordJson::write(*this); }

std::string AppSettingsTuning::toString() const { return RecordText::text(*this); }

}  // namespace tavrin
