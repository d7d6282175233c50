#pragma once

#include <string_view>

#include "app_model/settings/enum_info.h"
#include "core/json/json_field.h"

// Reading settings enums from JSON; apart from enum_info.h so that the headers declaring the enums do
// not bring the JSON library to every file that names one.
namespace tavrin::EnumJson {

// The value under the key; any value outside the table, or of another JSON type, quietly gives the
// fallback.
template <typename E>
E read(const nlohmann::ordered_json& object, std::string_view key, E fallback) {
  return JsonField::enumeration(object, key, fallback,
                                [](std::string_view text) { return EnumText::fromJson<E>(text); });
}

}  // namespace tavrin::EnumJson
