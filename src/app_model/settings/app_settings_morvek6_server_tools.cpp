#include "app_model/settings/app_settings_morvek6_server_tools.h"

#include "app_model/settings/internal/text_form.h"

namespace tavrin {

std::string AppSettingsMorvek6ServerTools::toString() const {
  return TextForm("AppSettingsMorvek6ServerTools").add("upload", upload).add("download", download).str();
}

}  // namespace tavrin
