#include "app_model/settings/internal/settings_json.h"

#include <climits>

#include "app_model/settings/interim/path_list_to_json_converter.h"
#include "app_model/settings/interim/path_to_json_converter.h"

namespace tavrin {

const SettingsJson::Json* SettingsJson::value(const Json& object, std::string_view key) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

void SettingsJson::expectObject(const Json& json, std::string_view record) {
  if (!json.is_object()) throw AppSettingsFormatError(std::string(record) + " must be a JSON object");
}

void SettingsJson::fail(std::string_view key, std::string_view expected) {
  throw AppSettingsFormatError("\"" + std::string(key) + "\" must be " + std::string(expected));
}

bool SettingsJson::readBool(const Json& object, std::string_view key, bool fallback) {
  const Json* found = value(object, key);
  if (!found) return fallback;
  if (!found->is_boolean()) fail(key, "true or false");
  return found->get<bool>();
}

int SettingsJson::readInt(const Json& object, std::string_view key, int fallback) {
  const Json* found = value(object, key);
  if (!found) return fallback;
  if (found->is_number_unsigned()) {
    const auto number = found->get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(INT_MAX)) fail(key, "an integer within the range of int");
    return static_cast<int>(number);
  }
  if (!found->is_number_integer()) fail(key, "an integer");
  const auto number = found->get<std::int64_t>();
  if (number < INT_MIN || number > INT_MAX) fail(key, "an integer within the range of int");
  return static_cast<int>(number);
}

double SettingsJson::readReal(const Json& object, std::string_view key, double fallback) {
  const Json* found = value(object, key);
  if (!found) return fallback;
  if (!found->is_number()) fail(key, "a number");
  return found->get<double>();
}

std::optional<double> SettingsJson::readOptionalReal(const Json& object, std::string_view key) {
  const Json* found = value(object, key);
  if (!found) return std::nullopt;
  if (!found->is_number()) fail(key, "a number or null");
  return found->get<double>();
}

std::string SettingsJson::readString(const Json& object, std::string_view key, const std::string& fallback) {
  const Json* found = value(object, key);
  if (!found) return fallback;
  if (!found->is_string()) fail(key, "a text");
  return found->get<std::string>();
}

std::filesystem::path SettingsJson::readPath(const Json& object, std::string_view key) {
  const Json* found = value(object, key);
  if (!found) return {};
  if (!found->is_string()) fail(key, "a text");
  try {
    return interim::PathToJsonConverter::fromJson(found->get_ref<const std::string&>());
  } catch (const std::invalid_argument& e) {
    throw AppSettingsFormatError("\"" + std::string(key) + "\": " + e.what());
  }
}

std::vector<std::filesystem::path> SettingsJson::readPathList(const Json& object, std::string_view key) {
  const Json* found = value(object, key);
  if (!found) return {};
  try {
    return interim::PathListToJsonConverter::fromJson(*found);
  } catch (const std::invalid_argument& e) {
    throw AppSettingsFormatError("\"" + std::string(key) + "\": " + e.what());
  }
}

SettingsJson::Json SettingsJson::optionalReal(const std::optional<double>& value) {
  return value ? Json(*value) : Json(nullptr);
}

}  // namespace tavrin
