#pragma once

#include <string>
#include <type_traits>

#include "core/record/field_codec.h"
#include "core/record/record_func.h"

// The text form of a record, driven by its field list: the type name, then in parentheses each
// field, memory-only ones included, as key, colon and value, separated by commas
// ("AppSettingsRestriction(accentRestriction: false)"). An enum shows as its type name, a point and
// its value name; a nested record by its own text form.
namespace tavrin::RecordText {

template <typename Record>
std::string text(const Record& record) {
  std::string out(Record::typeName);
  out += '(';
  bool first = true;
  RecordFunc::forEachField<Record>([&](const auto& field) {
    using Field = std::remove_cvref_t<decltype(field)>;
    if (!first) out += ", ";
    first = false;
    out += field.key;
    out += ": ";
    out += Field::CodecType::text(field.get(record));
  });
  return out + ')';
}

}  // namespace tavrin::RecordText
