#pragma once

#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "core/json/json_field_error.h"

namespace tavrin {

// Settings of the Morvek engine.
struct AppSettingsEngineSpecificMorvek {
  // Loudness factor of synthesised speech, for playback and export; unbounded as read.
  double masterVolume = 1.0;

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppSettingsEngineSpecificMorvek fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  AppSettingsEngineSpecificMorvek withMasterVolume(double value) const {
    auto copy = *this;
    copy.masterVolume = value;
    return copy;
  }

  bool operator==(const AppSettingsEngineSpecificMorvek&) const = default;
};

}  // namespace tavrin
