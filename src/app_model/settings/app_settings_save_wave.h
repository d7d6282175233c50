#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include <nlohmann/json_fwd.hpp>

#include "app_model/settings/app_settings_save_wave_naming_rule.h"
#include "app_model/settings/general_app_settings_save_wave_custom_pause.h"
#include "app_model/settings/general_save_wave_format.h"
#include "app_model/settings/save_wave_enums.h"
#include "core/json/json_field_error.h"
#include "core/record/record_field.h"

namespace tavrin {

// The section "saveWave": how audio is exported.
struct AppSettingsSaveWave {
  static constexpr std::string_view typeName = "AppSettingsSaveWave";

  // Carried along; nothing depends on it.
  bool settingViewVisible = true;
  GeneralSaveWaveFormat format = GeneralSaveWaveFormat::wav_16_48000;
  GeneralExportAllAction exportAllAction = GeneralExportAllAction::textblock;
  // Also write a text file beside each exported audio file.
  bool saveText = false;
  GeneralTextEncoding textEncoding = GeneralTextEncoding::utf8;
  // Also write a phoneme label file beside each exported audio file.
  bool saveLab = false;
  GeneralFilePathSelectionMode filePathSelectionMode = GeneralFilePathSelectionMode::dialog;
  AppSettingsSaveWaveNamingRule namingRule;
  GeneralAppSettingsSaveWaveCustomPause customPause;

  static constexpr auto fields() {
    return std::tuple{
        field("settingViewVisible", &AppSettingsSaveWave::settingViewVisible),
        field("format", &AppSettingsSaveWave::format),
        field("exportAllAction", &AppSettingsSaveWave::exportAllAction),
        field("saveText", &AppSettingsSaveWave::saveText),
        field("textEncoding", &AppSettingsSaveWave::textEncoding),
        field("saveLab", &AppSettingsSaveWave::saveLab),
        field("filePathSelectionMode", &AppSettingsSaveWave::filePathSelectionMode),
        field("namingRule", &AppSettingsSaveWave::namingRule),
        field("customPause", &AppSettingsSaveWave::customPause),
    };
  }

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppSettingsSaveWave fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  bool operator==(const AppSettingsSaveWave&) const = default;
};

}  // namespace tavrin
