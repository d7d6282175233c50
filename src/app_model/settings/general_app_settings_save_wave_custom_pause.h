#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include <nlohmann/json_fwd.hpp>

#include "core/json/json_field_error.h"
#include "core/record/record_field.h"

namespace tavrin {

// Extra silence around exported speech; head and tail count as 0 while not enabled.
// The record puts no bound on them.
struct GeneralAppSettingsSaveWaveCustomPause {
  static constexpr std::string_view typeName = "GeneralAppSettingsSaveWaveCustomPause";

  bool enable = false;
  // Milliseconds.
  int head = 0;
  // Milliseconds.
  int tail = 0;

  static constexpr auto fields() {
    return std::tuple{
        field("enable", &GeneralAppSettingsSaveWaveCustomPause::enable),
        field("head", &GeneralAppSettingsSaveWaveCustomPause::head).within(0, 60000),
        field("tail", &GeneralAppSettingsSaveWaveCustomPause::tail).within(0, 60000),
    };
  }

  // Takes the record's JSON object; throws JsonFieldError for a value of the wrong type.
  static GeneralAppSettingsSaveWaveCustomPause fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  bool operator==(const GeneralAppSettingsSaveWaveCustomPause&) const = default;
};

}  // namespace tavrin
