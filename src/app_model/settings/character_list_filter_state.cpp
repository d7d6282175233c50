#include "app_model/settings/character_list_filter_state.h"

#include <nlohmann/json.hpp>

#include "app_model/settings/internal/text_form.h"
#include "core/json/json_field.h"

namespace tavrin {

CharacterListFilterState CharacterListFilterState::fromJson(const nlohmann::ordered_json& json) {
  return JsonField::withError<AppSettingsFormatError>([&] {
    JsonField::requireObject(json, "CharacterListFilterState");
    CharacterListFilterState record;
    record.filterText = JsonField::text(json, "filterText", record.filterText);
    record.settingsVisibility = JsonField::boolean(json, "settingsVisibility", record.settingsVisibility);
    record.standardCharacterVisibility =
        JsonField::boolean(json, "standardCharacterVisibility", record.standardCharacterVisibility);
    record.userCharacterVisibility =
        JsonField::boolean(json, "userCharacterVisibility", record.userCharacterVisibility);
    return record;
  });
}

nlohmann::ordered_json CharacterListFilterState::toJson() const {
  auto json = nlohmann::ordered_json::object();
  json["filterText"] = filterText;
  json["settingsVisibility"] = settingsVisibility;
  json["standardCharacterVisibility"] = standardCharacterVisibility;
  json["userCharacterVisibility"] = userCharacterVisibility;
  return json;
}

std::string CharacterListFilterState::toString() const {
  return TextForm("CharacterListFilterState")
      .add("filterText", filterText)
      .add("settingsVisibility", settingsVisibility)
      .add("standardCharacterVisibility", standardCharacterVisibility)
      .add("userCharacterVisibility", userCharacterVisibility)
      .str();
}

}  // namespace tavrin
