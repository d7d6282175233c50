#include "app_model/settings/app_settings_morvek6_server_tools.h"

#include "core/record/record_text.h"

namespace tavrin {

std::string AppSettingsMorvek6ServerTools::toString() const { return RecordText::text(*this); }

}  // namespace tavrin
