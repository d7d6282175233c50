#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include <nlohmann/json_fwd.hpp>

#include "core/json/json_field_error.h"
#include "core/paths/user_data_path.h"
#include "core/record/record_field.h"

namespace tavrin {

// The section "userdic": the user dictionary files in use; no path means the default file.
// The last three fields are never stored: every loaded record has no path there.
struct AppUserDictionary {
  static constexpr std::string_view typeName = "AppUserDictionary";

  UserDataPath wdic;
  UserDataPath pdic;
  UserDataPath sdic;
  // Memory only: placed by the application model after loading the dictionaries.
  UserDataPath masterWdic;
  // Memory only, and always without a path.
  UserDataPath tuningFile;
  // Memory only.
  UserDataPath tuningFileCompatibility2;

  static constexpr auto fields() {
    return std::tuple{
        field("wdic", &AppUserDictionary::wdic),
        field("pdic", &AppUserDictionary::pdic),
        field("sdic", &AppUserDictionary::sdic),
        memoryField("masterWdic", &AppUserDictionary::masterWdic),
        memoryField("tuningFile", &AppUserDictionary::tuningFile),
        memoryField("tuningFileCompatibility2", &AppUserDictionary::tuningFileCompatibility2),
    };
  }

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppUserDictionary fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  bool operator==(const AppUserDictionary&) const = default;
};

}  // namespace tavrin
