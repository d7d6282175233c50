#pragma once

#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "core/json/json_field.h"
#include "core/record/field_codec.h"
#include "core/record/record_func.h"

// The JSON form of a record, driven by its field list: `Record::fields()` (a tuple of RecordField)
// and `Record::typeName`. Stored fields only, in the order of the list.
namespace tavrin::RecordJson {

// Reads each stored field by itself: an absent key or JSON null gives the field's default, a value
// of the wrong JSON type throws JsonFieldError naming the key, keys the list does not name are
// ignored. Throws JsonFieldError when `json` is not an object.
template <typename Record>
Record read(const nlohmann::ordered_json& json) {
  JsonField::requireObject(json, Record::typeName);
  Record record;
  RecordFunc::forEachField<Record>([&](const auto& field) {
    using Field = std::remove_cvref_t<decltype(field)>;
    if constexpr (Field::stored) record.*field.member = Field::CodecType::read(json, field.key, field.get(record));
  });
  return record;
}

// Every stored field, also at its default.
template <typename Record>
nlohmann::ordered_json write(const Record& record) {
  auto json = nlohmann::ordered_json::object();
  RecordFunc::forEachField<Record>([&](const auto& field) {
    using Field = std::remove_cvref_t<decltype(field)>;
    if constexpr (Field::stored) json[std::string(field.key)] = Field::CodecType::write(field.get(record));
  });
  return json;
}

}  // namespace tavrin::RecordJson
