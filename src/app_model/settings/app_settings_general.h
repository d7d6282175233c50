#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include <nlohmann/json_fwd.hpp>

#include "app_model/settings/app_settings_general_audio_device.h"
#include "app_model/settings/app_settings_general_enums.h"
#include "core/json/json_field_error.h"
#include "core/record/record_field.h"

namespace tavrin {

// The section "general": playback and output device.
struct AppSettingsGeneral {
  static constexpr std::string_view typeName = "AppSettingsGeneral";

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

  static constexpr auto fields() {
    return std::tuple{
        field("language", &AppSettingsGeneral::language),
        field("theme", &AppSettingsGeneral::theme),
        field("logLevel", &AppSettingsGeneral::logLevel),
        field("enableEngineLogging", &AppSettingsGeneral::enableEngineLogging),
        field("effectExpansion", &AppSettingsGeneral::effectExpansion),
        field("playMethod", &AppSettingsGeneral::playMethod),
        field("usedDefaultAudioDevice", &AppSettingsGeneral::usedDefaultAudioDevice),
        field("latencyMode", &AppSettingsGeneral::latencyMode),
        field("latencyValue", &AppSettingsGeneral::latencyValue).within(1, 5000),
        field("audioDevice", &AppSettingsGeneral::audioDevice),
    };
  }

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppSettingsGeneral fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  bool operator==(const AppSettingsGeneral&) const = default;
};

}  // namespace tavrin
