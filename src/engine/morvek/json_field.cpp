/*
 * Checks presence, type and range of a JSON field before converting it, so that bad input ends in
 * std::invalid_argument and not in a silent conversion.
 */
#include "engine/morvek/json_field.h"

#include <limits>
#include <stdexcept>

namespace tavrin {

namespace {

// The result refers into the given object, so it must not outlive that object.
const nlohmann::ordered_json& member(const nlohmann::ordered_json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end()) throw std::invalid_argument(std::string("Missing key \"") + key + "\"");
  return *it;
}

}  // namespace

const nlohmann::ordered_json& JsonField::object(const nlohmann::ordered_json& value, const char* what) {
  if (!value.is_object()) throw std::invalid_argument(std::string(what) + " is not a JSON object");
  return value;
}

std::int64_t JsonField::integer(const nlohmann::ordered_json& object, const char* key) {
  const auto& value = member(object, key);
  if (value.is_number_integer()) {
    // The library counts unsigned values as integers too, and they can exceed the signed range.
    // 9223372036854775808 is one above the int64 maximum and would turn negative in the conversion
    // below, so it is refused first.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      throw std::invalid_argument(std::string("Key \"") + key + "\" is out of range");
    }
    return value.get<std::int64_t>();
  }
  throw std::invalid_argument(std::string("Key \"") + key + "\" is not an integer");
}

std::string JsonField::text(const nlohmann::ordered_json& object, const char* key) {
  const auto& value = member(object, key);
  if (!value.is_string()) throw std::invalid_argument(std::string("Key \"") + key + "\" is not a text");
  return value.get<std::string>();
}

}  // namespace tavrin
