#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include <nlohmann/json_fwd.hpp>

#include "core/json/json_field_error.h"
#include "core/record/record_field.h"

namespace tavrin {

// The chosen output device. The player uses the saved index only while the device there still has
// the saved name.
struct AppSettingsGeneralAudioDevice {
  static constexpr std::string_view typeName = "AppSettingsGeneralAudioDevice";

  // PortAudio device index; -1 when none was chosen.
  int index = -1;
  // The device name as the device list gives it.
  std::string name = "不明なスピーカーデバイス";

  static constexpr auto fields() {
    return std::tuple{
        field("index", &AppSettingsGeneralAudioDevice::index),
        field("name", &AppSettingsGeneralAudioDevice::name),
    };
  }

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppSettingsGeneralAudioDevice fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  bool operator==(const AppSettingsGeneralAudioDevice&) const = default;
};

}  // namespace tavrin
