#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tavrin::character_internal {

// Readers of the optional keys of the character records. An absent or null key gives the default;
// a value of another JSON kind throws CharacterFormatError naming the key.
struct JsonFields {
  static std::string text(const nlohmann::ordered_json& object, const char* key, std::string fallback = {});
  static bool boolean(const nlohmann::ordered_json& object, const char* key, bool fallback);
  // Any JSON number.
  static double real(const nlohmann::ordered_json& object, const char* key, double fallback);
  // A JSON integer within the range of int; a number with a fraction part (also 150.0) fails.
  static int integer(const nlohmann::ordered_json& object, const char* key, int fallback);
  static std::vector<std::string> textList(const nlohmann::ordered_json& object, const char* key);
  // The object under the key, or nullptr when the key is absent or null.
  static const nlohmann::ordered_json* object(const nlohmann::ordered_json& object, const char* key);
  // Throws unless `json` is an object; `what` names the record.
  static void requireObject(const nlohmann::ordered_json& json, const char* what);
};

}  // namespace tavrin::character_internal
