#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/json/json_field_error.h"

namespace tavrin {

// The section "internal": carried through every read and write unchanged.
struct AppSettingsInternal {
  // Stored as an array of URI texts.
  std::vector<std::filesystem::path> recentProjectPath;

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AppSettingsInternal fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  AppSettingsInternal withRecentProjectPath(std::vector<std::filesystem::path> value) const {
    auto copy = *this;
    copy.recentProjectPath = std::move(value);
    return copy;
  }

  bool operator==(const AppSettingsInternal&) const = default;
};

}  // namespace tavrin
