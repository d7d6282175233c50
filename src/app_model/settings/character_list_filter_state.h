#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include <nlohmann/json_fwd.hpp>

#include "app_model/settings/app_settings_format_error.h"
#include "core/record/record_field.h"

namespace tavrin {

// The character list's filter, kept in the settings file under "characterListFilterState".
struct CharacterListFilterState {
  static constexpr std::string_view typeName = "CharacterListFilterState";

  std::string filterText = "";
  bool settingsVisibility = true;
  bool standardCharacterVisibility = true;
  bool userCharacterVisibility = true;

  static constexpr auto fields() {
    return std::tuple{
        field("filterText", &CharacterListFilterState::filterText),
        field("settingsVisibility", &CharacterListFilterState::settingsVisibility),
        field("standardCharacterVisibility", &CharacterListFilterState::standardCharacterVisibility),
        field("userCharacterVisibility", &CharacterListFilterState::userCharacterVisibility),
    };
  }

  // Takes the record's JSON object; throws AppSettingsFormatError for a value of the wrong type.
  static CharacterListFilterState fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  std::string toString() const;

  bool operator==(const CharacterListFilterState&) const = default;
};

}  // namespace tavrin
