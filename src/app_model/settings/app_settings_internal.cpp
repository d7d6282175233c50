#include "app_model/settings/app_settings_internal.h"

#include "core/record/record_json.h"
#include "core/record/record_text.h"

namespace tavrin {

AppSettingsInternal AppSettingsInternal::fromJson(const nlohmann::ordered_json& json) {
  return RecordJson::read<AppSettingsInternal>(json);
}

nlohmann::ordered_json AppSettingsInternal::toJson() const { return RecordJson::write(*this); }

std::string AppSettingsInternal::toString() const { return RecordText::text(*this); }

}  // namespace tavrin
