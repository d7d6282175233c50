#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "voice/character/character.h"

namespace tavrin {

// The content of the character settings file: a format version and every character in stored order.
class CharacterSettings {
 public:
  static constexpr const char* currentVersion = "2.1";

  CharacterSettings() = default;
  CharacterSettings(std::string version, std::vector<Character> characters)
      : version_(std::move(version)), characters_(std::move(characters)) {}

  const std::string& version() const { return version_; }
  const std::vector<Character>& characters() const { return characters_; }

  CharacterSettings withVersion(std::string value) const { return CharacterSettings(std::move(value), characters_); }
  CharacterSettings withCharacters(std::vector<Character> value) const {
    return CharacterSettings(version_, std::move(value));
  }

  bool operator==(const CharacterSettings&) const = default;

  // {"version", "characters"}.
  nlohmann::ordered_json toJson() const;
  // "version" must be a text (any text is accepted); "characters" absent or null gives none. Throws
  // CharacterFormatError for anything else that is not the stored form.
  static CharacterSettings fromJson(const nlohmann::ordered_json& json, LogSink* log);

 private:
  std::string version_ = currentVersion;
  std::vector<Character> characters_;
};

}  // namespace tavrin
