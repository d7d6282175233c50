#pragma once

#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "core/json/json_field_error.h"

namespace tavrin {

// The chosen output device. The player uses the saved index only while the device there still has
// the saved name.
struct AppSettingsGeneralAudioDevice {
  // PortAudio device index; -1 when none was chosen.
  int index = -1;
  // The device name as the device list gives it.
  std::string name = "不明なスピーカーデバイス";

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppSettingsGeneralAudioDevice fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  AppSettingsGeneralAudioDevice withIndex(int value) const {
    auto copy = *this;
    copy.index = value;
    return copy;
  }
  AppSettingsGeneralAudioDevice withName(std::string value) const {
    auto copy = *this;
    copy.name = std::move(value);
    return copy;
  }

  bool operator==(const AppSettingsGeneralAudioDevice&) const = default;
};

}  // namespace tavrin
