#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "app_model/settings/app_settings_format_error.h"
#include "app_model/settings/interim/user_data_path.h"

namespace tavrin {

// The section "userdic": the user dictionary files in use; no path means the default file.
// The last three fields are never stored: every loaded record has no path there.
struct AppUserDictionary {
  interim::UserDataPath wdic;
  interim::UserDataPath pdic;
  interim::UserDataPath sdic;
  // Memory only: placed by the application model after loading the dictionaries.
  interim::UserDataPath masterWdic;
  // Memory only, and always without a path.
  interim::UserDataPath tuningFile;
  // Memory only.
  interim::UserDataPath tuningFileCompatibility2;

  // Takes the record's JSON object; throws AppSettingsFormatError for a value of the wrong type.
  static AppUserDictionary fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  AppUserDictionary withWdic(interim::UserDataPath value) const {
    auto copy = *this;
    copy.wdic = std::move(value);
    return copy;
  }
  AppUserDictionary withPdic(interim::UserDataPath value) const {
    auto copy = *this;
    copy.pdic = std::move(value);
    return copy;
  }
  AppUserDictionary withSdic(interim::UserDataPath value) const {
    auto copy = *this;
    copy.sdic = std::move(value);
    return copy;
  }
  AppUserDictionary withMasterWdic(interim::UserDataPath value) const {
    auto copy = *this;
    copy.masterWdic = std::move(value);
    return copy;
  }
  AppUserDictionary withTuningFileCompatibility2(interim::UserDataPath value) const {
    auto copy = *this;
    copy.tuningFileCompatibility2 = std::move(value);
    return copy;
  }

  bool operator==(const AppUserDictionary&) const = default;
};

}  // namespace tavrin
