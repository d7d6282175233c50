#include "app_model/settings/app_settings_morvek6_sdk.h"

#include "app_model/settings/internal/text_form.h"

namespace tavrin {

std::string AppSettingsMorvek6SDK::toString() const {
  return TextForm("AppSettingsMorvek6SDK").add("import", import_).add("export", export_).str();
}

}  // namespace tavrin
