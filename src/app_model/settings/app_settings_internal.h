#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/json/json_field_error.h"
#include "core/record/record_field.h"

namespace tavrin {

// The section "internal": carried through every read and write unchanged.
struct AppSettingsInternal {
  static constexpr std::string_view typeName = "AppSettingsInternal";

  // Stored as an array of URI texts.
  std::vector<std::filesystem::path> recentProjectPath;

  static constexpr auto fields() {
    return std::tuple{
        field("recentProjectPath", &AppSettingsInternal::recentProjectPath),
    };
  }

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppSettingsInternal fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  bool operator==(const AppSettingsInternal&) const = default;
};

}  // namespace tavrin
