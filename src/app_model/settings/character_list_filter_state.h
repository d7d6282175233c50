#pragma once

#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "app_model/settings/app_settings_format_error.h"

namespace tavrin {

// The character list's filter, kept in the settings file under "characterListFilterState".
struct CharacterListFilterState {
  std::string filterText = "";
  bool settingsVisibility = true;
  bool standardCharacterVisibility = true;
  bool userCharacterVisibility = true;

  // Takes the record's JSON object; throws AppSettingsFormatError for a value of the wrong type.
  static CharacterListFilterState fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  CharacterListFilterState withFilterText(std::string value) const {
    auto copy = *this;
    copy.filterText = std::move(value);
    return copy;
  }
  CharacterListFilterState withSettingsVisibility(bool value) const {
    auto copy = *this;
    copy.settingsVisibility = value;
    return copy;
  }
  CharacterListFilterState withStandardCharacterVisibility(bool value) const {
    auto copy = *this;
    copy.standardCharacterVisibility = value;
    return copy;
  }
  CharacterListFilterState withUserCharacterVisibility(bool value) const {
    auto copy = *this;
    copy.userCharacterVisibility = value;
    return copy;
  }

  bool operator==(const CharacterListFilterState&) const = default;
};

}  // namespace tavrin
