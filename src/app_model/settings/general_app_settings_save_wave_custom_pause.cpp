#include "app_model/settings/general_app_settings_save_wave_custom_pause.h"

#include <nlohmann/json.hpp>

#include "app_model/settings/internal/text_form.h"
#include "core/json/json_field.h"

namespace tavrin {

GeneralAppSettingsSaveWaveCustomPause GeneralAppSettingsSaveWaveCustomPause::fromJson(
    const nlohmann::ordered_json& json) {
  JsonField::requireObject(json, "GeneralAppSettingsSaveWaveCustomPause");
  GeneralAppSettingsSaveWaveCustomPause record;
  record.enable = JsonField::boolean(json, "enable", record.enable);
  record.head = JsonField::integer(json, "head", record.head);
  record.tail = JsonField::integer(json, "tail", record.tail);
  return record;
}

nlohmann::ordered_json GeneralAppSettingsSaveWaveCustomPause::toJson() const {
  auto json = nlohmann::ordered_json::object();
  json["enable"] = enable;
  json["head"] = head;
  json["tail"] = tail;
  return json;
}

std::string GeneralAppSettingsSaveWaveCustomPause::toString() const {
  return TextForm("GeneralAppSettingsSaveWaveCustomPause")
      .add("enable", enable)
      .add("head", head)
      .add("tail", tail)
      .str();
}

}  // namespace tavrin
