#include "app_model/settings/app_settings_restriction.h"

#include "core/record/record_text.h"

namespace tavrin {

std::string AppSettingsRestriction::toString() const { return RecordText::text(*this); }

}  // namespace tavrin
