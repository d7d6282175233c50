#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "core/json/json_field_error.h"

namespace tavrin {

// The naming rule of generated export paths.
struct AppSettingsSaveWaveNamingRule {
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

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppSettingsSaveWaveNamingRule fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  AppSettingsSaveWaveNamingRule withDirectory(std::filesystem::path value) const {
    auto copy = *this;
    copy.directory = std::move(value);
    return copy;
  }
  AppSettingsSaveWaveNamingRule withFile(std::string value) const {
    auto copy = *this;
    copy.file = std::move(value);
    return copy;
  }
  AppSettingsSaveWaveNamingRule withTextLength(int value) const {
    auto copy = *this;
    copy.textLength = value;
    return copy;
  }
  AppSettingsSaveWaveNamingRule withNumberDigit(int value) const {
    auto copy = *this;
    copy.numberDigit = value;
    return copy;
  }
  AppSettingsSaveWaveNamingRule withNumberStart(int value) const {
    auto copy = *this;
    copy.numberStart = value;
    return copy;
  }

  bool operator==(const AppSettingsSaveWaveNamingRule&) const = default;
};

}  // namespace tavrin
