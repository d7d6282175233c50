#include "app_model/settings/character_list_filter_state.h"

#include "core/json/json_field.h"
#include "core/record/record_json.h"
#include "core/record/record_text.h"

namespace tavrin {

CharacterListFilterState CharacterListFilterState::fromJson(const nlohmann::ordered_json& json) {
  return JsonField::withError<AppSettingsFormatError>([&] { return RecordJson::read<CharacterListFilterState>(json); });
}

nlohmann::ordered_json CharacterListFilterState::toJson() const { return RecordJson::write(*this); }

std::string CharacterListFilterState::toString() const { return RecordText::text(*this); }

}  // namespace tavrin
