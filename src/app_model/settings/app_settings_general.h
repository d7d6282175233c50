#pragma once

#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "app_model/settings/app_settings_general_audio_device.h"
#include "app_model/settings/app_settings_general_enums.h"
#include "core/json/json_field_error.h"

namespace tavrin {

// The section "general": playback and output device.
struct AppSettingsGeneral {
  GeneralLanguage language = GeneralLanguage::ja;
  GeneralTheme theme = GeneralTheme::none;
  GeneralLogLevel logLevel = GeneralLogLevel::error;
  bool enableEngineLogging = false;
  bool effectExpansion = false;
  GeneralPlayMethod playMethod = GeneralPlayMethod::streaming;
  // When false, playback uses `audioDevice`.
  bool usedDefaultAudioDevice = true;
  GeneralLatencyMode latencyMode = GeneralLatencyMode::low;
  // Milliseconds; used with GeneralLatencyMode::any.
  int latencyValue = 100;
  AppSettingsGeneralAudioDevice audioDevice;

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppSettingsGeneral fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  AppSettingsGeneral withLanguage(GeneralLanguage value) const {
    auto copy = *this;
    copy.language = value;
    return copy;
  }
  AppSettingsGeneral withTheme(GeneralTheme value) const {
    auto copy = *this;
    copy.theme = value;
    return copy;
  }
  AppSettingsGeneral withLogLevel(GeneralLogLevel value) const {
    auto copy = *this;
    copy.logLevel = value;
    return copy;
  }
  AppSettingsGeneral withEnableEngineLogging(bool value) const {
    auto copy = *this;
    copy.enableEngineLogging = value;
    return copy;
  }
  AppSettingsGeneral withEffectExpansion(bool value) const {
    auto copy = *this;
    copy.effectExpansion = value;
    return copy;
  }
  AppSettingsGeneral withPlayMethod(GeneralPlayMethod value) const {
    auto copy = *this;
    copy.playMethod = value;
    return copy;
  }
  AppSettingsGeneral withUsedDefaultAudioDevice(bool value) const {
    auto copy = *this;
    copy.usedDefaultAudioDevice = value;
    return copy;
  }
  AppSettingsGeneral withLatencyMode(GeneralLatencyMode value) const {
    auto copy = *this;
    copy.latencyMode = value;
    return copy;
  }
  AppSettingsGeneral withLatencyValue(int value) const {
    auto copy = *this;
    copy.latencyValue = value;
    return copy;
  }
  AppSettingsGeneral withAudioDevice(AppSettingsGeneralAudioDevice value) const {
    auto copy = *this;
    copy.audioDevice = std::move(value);
    return copy;
  }

  bool operator==(const AppSettingsGeneral&) const = default;
};

}  // namespace tavrin
