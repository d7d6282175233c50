#pragma once

#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "core/json/json_field_error.h"
#include "core/paths/user_data_path.h"

namespace tavrin {

// The section "userdic": the user dictionary files in use; no path means the default file.
// The last three fields are never stored: every loaded record has no path there.
struct AppUserDictionary {
  UserDataPath wdic;
  UserDataPath pdic;
  UserDataPath sdic;
  // Memory only: placed by the application model after loading the dictionaries.
  UserDataPath masterWdic;
  // Memory only, and always without a path.
  UserDataPath tuningFile;
  // Memory only.
  UserDataPath tuningFileCompatibility2;

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppUserDictionary fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  AppUserDictionary withWdic(UserDataPath value) const {
    auto copy = *this;
    copy.wdic = std::move(value);
    return copy;
  }
  AppUserDictionary withPdic(UserDataPath value) const {
    auto copy = *this;
    copy.pdic = std::move(value);
    return copy;
  }
  AppUserDictionary withSdic(UserDataPath value) const {
    auto copy = *this;
    copy.sdic = std::move(value);
    return copy;
  }
  AppUserDictionary withMasterWdic(UserDataPath value) const {
    auto copy = *this;
    copy.masterWdic = std::move(value);
    return copy;
  }
  AppUserDictionary withTuningFileCompatibility2(UserDataPath value) const {
    auto copy = *this;
    copy.tuningFileCompatibility2 = std::move(value);
    return copy;
  }

  bool operator==(const AppUserDictionary&) const = default;
};

}  // namespace tavrin
