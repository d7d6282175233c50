#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include <nlohmann/json_fwd.hpp>

#include "core/json/json_field_error.h"
#include "core/record/record_field.h"

namespace tavrin {

// Settings of the Morvek engine.
struct AppSettingsEngineSpecificMorvek {
  static constexpr std::string_view typeName = "AppSettingsEngineSpecificMorvek";

  // Loudness factor of synthesised speech, for playback and export; unbounded as read.
  double masterVolume = 1.0;

  static constexpr auto fields() {
    return std::tuple{
        field("masterVolume", &AppSettingsEngineSpecificMorvek::masterVolume).within(0.0, 8.0, 2),
    };
  }

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppSettingsEngineSpecificMorvek fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  bool operator==(const AppSettingsEngineSpecificMorvek&) const = default;
};

}  // namespace tavrin
