#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>

#include <nlohmann/json_fwd.hpp>

#include "core/json/json_field_error.h"
#include "core/record/record_field.h"

namespace tavrin {

// The naming rule of generated export paths.
struct AppSettingsSaveWaveNamingRule {
  static constexpr std::string_view typeName = "AppSettingsSaveWaveNamingRule";

  // Output folder; stored as URI text.
  std::filesystem::path directory;
  // The file-name pattern with its tokens.
  std::string file = "";
  // Character count the naming-rule editor writes into a text token.
  int textLength = 10;
  // Digit count the naming-rule editor writes into a number token.
  int numberDigit = 3;
  // Carried along unchanged.
  int numberStart = 1;

  static constexpr auto fields() {
    return std::tuple{
        field("directory", &AppSettingsSaveWaveNamingRule::directory),
        field("file", &AppSettingsSaveWaveNamingRule::file),
        field("textLength", &AppSettingsSaveWaveNamingRule::textLength),
        field("numberDigit", &AppSettingsSaveWaveNamingRule::numberDigit),
        field("numberStart", &AppSettingsSaveWaveNamingRule::numberStart),
    };
  }

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppSettingsSaveWaveNamingRule fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  bool operator==(const AppSettingsSaveWaveNamingRule&) const = default;
};

}  // namespace tavrin
