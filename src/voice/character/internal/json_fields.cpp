#include "voice/character/internal/json_fields.h"

#include <limits>

#include "voice/character/character_format_error.h"

namespace tavrin::character_internal {

namespace {

const nlohmann::ordered_json* present(const nlohmann::ordered_json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

[[noreturn]] void wrongType(const char* key, const char* expected) {
  throw CharacterFormatError(std::string("\"") + key + "\" must be " + expected);
}

}  // namespace

std::string JsonFields::text(const nlohmann::ordered_json& object, const char* key, std::string fallback) {
  const auto* value = present(object, key);
  if (!value) return fallback;
  if (!value->is_string()) wrongType(key, "a text");
  return value->get<std::string>();
}

bool JsonFields::boolean(const nlohmann::ordered_json& object, const char* key, bool fallback) {
  const auto* value = present(object, key);
  if (!value) return fallback;
  if (!value->is_boolean()) wrongType(key, "a boolean");
  return value->get<bool>();
}

double JsonFields::real(const nlohmann::ordered_json& object, const char* key, double fallback) {
  const auto* value = present(object, key);
  if (!value) return fallback;
  if (!value->is_number()) wrongType(key, "a number");
  return value->get<double>();
}

int JsonFields::integer(const nlohmann::ordered_json& object, const char* key, int fallback) {
  const auto* value = present(object, key);
  if (!value) return fallback;
  if (value->is_number_unsigned()) {
    const auto n = value->get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) wrongType(key, "an integer of int range");
    return static_cast<int>(n);
  }
  if (value->is_number_integer()) {
    const auto n = value->get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
      wrongType(key, "an integer of int range");
    }
    return static_cast<int>(n);
  }
  wrongType(key, "an integer");
}

std::vector<std::string> JsonFields::textList(const nlohmann::ordered_json& object, const char* key) {
  const auto* value = present(object, key);
  if (!value) return {};
  if (!value->is_array()) wrongType(key, "a list");
  std::vector<std::string> list;
  for (const auto& entry : *value) {
    if (!entry.is_string()) wrongType(key, "a list of texts");
    list.push_back(entry.get<std::string>());
  }
  return list;
}

const nlohmann::ordered_json* JsonFields::object(const nlohmann::ordered_json& object, const char* key) {
  const auto* value = present(object, key);
  if (value && !value->is_object()) wrongType(key, "an object");
  return value;
}

void JsonFields::requireObject(const nlohmann::ordered_json& json, const char* what) {
  if (!json.is_object()) throw CharacterFormatError(std::string(what) + " must be a JSON object");
}

}  // namespace tavrin::character_internal
