#include "app_model/settings/app_settings_morvek6_sdk.h"

#include "core/record/record_text.h"

namespace tavrin {

std::string AppSettingsMorvek6SDK::toString() const { return RecordText::text(*this); }

}  // namespace tavrin
