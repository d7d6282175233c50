#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app_model/settings/app_settings_format_error.h"
#include "app_model/settings/enum_info.h"

namespace tavrin {

// The key rules every settings record reads by. An absent key and JSON null both give the
// fallback; a value of another JSON type throws AppSettingsFormatError, except for enums, where any
// value outside the table quietly gives the fallback.
struct SettingsJson {
  using Json = nlohmann::ordered_json;

  // Null when the key is absent or holds JSON null.
  static const Json* value(const Json& object, std::string_view key);
  static void expectObject(const Json& json, std::string_view record);

  static bool readBool(const Json& object, std::string_view key, bool fallback);
  // Only JSON integers within the range of int; 100.0 is a real and so of another type.
  static int readInt(const Json& object, std::string_view key, int fallback);
  // Any JSON number.
  static double readReal(const Json& object, std::string_view key, double fallback);
  static std::optional<double> readOptionalReal(const Json& object, std::string_view key);
  static std::string readString(const Json& object, std::string_view key, const std::string& fallback);
  // URI text to path; the empty path when absent or null.
  static std::filesystem::path readPath(const Json& object, std::string_view key);
  static std::vector<std::filesystem::path> readPathList(const Json& object, std::string_view key);

  template <typename E>
  static E readEnum(const Json& object, std::string_view key, E fallback) {
    const Json* found = value(object, key);
    if (!found || !found->is_string()) return fallback;
    return EnumText::fromJson<E>(found->get_ref<const std::string&>()).value_or(fallback);
  }

  // A nested record: its defaults when absent or null, its own reader for an object.
  template <typename Record>
  static Record readRecord(const Json& object, std::string_view key) {
    const Json* found = value(object, key);
    if (!found) return Record{};
    if (!found->is_object()) fail(key, "an object");
    try {
      return Record::fromJson(*found);
    } catch (const std::invalid_argument& e) {
      throw AppSettingsFormatError("\"" + std::string(key) + "\": " + e.what());
    }
  }

  template <typename E>
  static Json enumJson(E value) {
    return std::string(EnumText::json(value));
  }
  static Json optionalReal(const std::optional<double>& value);

  [[noreturn]] static void fail(std::string_view key, std::string_view expected);
};

}  // namespace tavrin
