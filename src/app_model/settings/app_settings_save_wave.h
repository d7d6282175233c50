#pragma once

#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "app_model/settings/app_settings_save_wave_naming_rule.h"
#include "app_model/settings/general_app_settings_save_wave_custom_pause.h"
#include "app_model/settings/general_save_wave_format.h"
#include "app_model/settings/save_wave_enums.h"
#include "core/json/json_field_error.h"

namespace tavrin {

// The section "saveWave": how audio is exported.
struct AppSettingsSaveWave {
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

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppSettingsSaveWave fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  AppSettingsSaveWave withSettingViewVisible(bool value) const {
    auto copy = *this;
    copy.settingViewVisible = value;
    return copy;
  }
  AppSettingsSaveWave withFormat(GeneralSaveWaveFormat value) const {
    auto copy = *this;
    copy.format = value;
    return copy;
  }
  AppSettingsSaveWave withExportAllAction(GeneralExportAllAction value) const {
    auto copy = *this;
    copy.exportAllAction = value;
    return copy;
  }
  AppSettingsSaveWave withSaveText(bool value) const {
    auto copy = *this;
    copy.saveText = value;
    return copy;
  }
  AppSettingsSaveWave withTextEncoding(GeneralTextEncoding value) const {
    auto copy = *this;
    copy.textEncoding = value;
    return copy;
  }
  AppSettingsSaveWave withSaveLab(bool value) const {
    auto copy = *this;
    copy.saveLab = value;
    return copy;
  }
  AppSettingsSaveWave withFilePathSelectionMode(GeneralFilePathSelectionMode value) const {
    auto copy = *this;
    copy.filePathSelectionMode = value;
    return copy;
  }
  AppSettingsSaveWave withNamingRule(AppSettingsSaveWaveNamingRule value) const {
    auto copy = *this;
    copy.namingRule = std::move(value);
    return copy;
  }
  AppSettingsSaveWave withCustomPause(GeneralAppSettingsSaveWaveCustomPause value) const {
    auto copy = *this;
    copy.customPause = std::move(value);
    return copy;
  }

  bool operator==(const AppSettingsSaveWave&) const = default;
};

}  // namespace tavrin
