#include "voice/character/character_settings.h"

#include "voice/character/character_format_error.h"
#include "voice/character/internal/json_fields.h"

namespace tavrin {

using character_internal::JsonFields;

nlohmann::ordered_json CharacterSettings::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["version"] = version_;
  auto characters = nlohmann::ordered_json::array();
  for (const auto& character : characters_) characters.push_back(character.toJson());
  json["characters"] = std::move(characters);
  return json;
}

CharacterSettings CharacterSettings::fromJson(const nlohmann::ordered_json& json, VoiceLog* log) {
  JsonFields::requireObject(json, "The character settings");
  const auto version = json.find("version");
  if (version == json.end() || !version->is_string()) throw CharacterFormatError("\"version\" must be a text");
  std::vector<Character> characters;
  const auto list = json.find("characters");
  if (list != json.end() && !list->is_null()) {
    if (!list->is_array()) throw CharacterFormatError("\"characters\" must be a list");
    for (const auto& entry : *list) characters.push_back(Character::fromJson(entry, log));
  }
  return CharacterSettings(version->get<std::string>(), std::move(characters));
}

}  // namespace tavrin
