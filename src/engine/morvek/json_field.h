#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace tavrin {

// Strict reads of one field of a JSON object: the key must be present and hold a value of the
// asked type (an integer is not a real and the other way round). Throws std::invalid_argument
// naming the key.
struct JsonField {
  static const nlohmann::ordered_json& object(const nlohmann::ordered_json& value, const char* what);
  static std::int64_t integer(const nlohmann::ordered_json& object, const char* key);
  static std::string text(const nlohmann::ordered_json& object, const char* key);
};

}  // namespace tavrin
