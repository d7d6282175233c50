#pragma once

#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "core/json/json_field_error.h"

namespace tavrin {

// The section "alreadyReadInfo": which update notices the user has seen.
struct AlreadyReadInfo {
  // The application version up to which update notices count as seen.
  std::string version = defaultVersion();
  // The highest notice identifier already read.
  int notification = -1;

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static AlreadyReadInfo fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;
  // The application's own version.
  static std::string defaultVersion();

  AlreadyReadInfo withVersion(std::string value) const {
    auto copy = *this;
    copy.version = std::move(value);
    return copy;
  }
  AlreadyReadInfo withNotification(int value) const {
    auto copy = *this;
    copy.notification = value;
    return copy;
  }

  bool operator==(const AlreadyReadInfo&) const = default;
};

}  // namespace tavrin
