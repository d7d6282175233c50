#include "app_model/settings/app_settings_restriction.h"

#include "app_model/settings/internal/text_form.h"

namespace tavrin {

std::string AppSettingsRestriction::toString() const {
  return TextForm("AppSettingsRestriction").add("accentRestriction", accentRestriction).str();
}

}  // namespace tavrin
