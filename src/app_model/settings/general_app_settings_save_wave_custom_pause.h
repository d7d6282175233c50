#pragma once

#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "core/json/json_field_error.h"

namespace tavrin {

// Extra silence around exported speech; head and tail count as 0 while not enabled.
// The record puts no bound on them.
struct GeneralAppSettingsSaveWaveCustomPause {
  bool enable = false;
  // Milliseconds.
  int head = 0;
  // Milliseconds.
  int tail = 0;

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static GeneralAppSettingsSaveWaveCustomPause fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  GeneralAppSettingsSaveWaveCustomPause withEnable(bool value) const {
    auto copy = *this;
    copy.enable = value;
    return copy;
  }
  GeneralAppSettingsSaveWaveCustomPause withHead(int value) const {
    auto copy = *this;
    copy.head = value;
    return copy;
  }
  GeneralAppSettingsSaveWaveCustomPause withTail(int value) const {
    auto copy = *this;
    copy.tail = value;
    return copy;
  }

  bool operator==(const GeneralAppSettingsSaveWaveCustomPause&) const = default;
};

}  // namespace tavrin
