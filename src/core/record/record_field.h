#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/record/field_limits.h"

namespace tavrin {

// How a value of type `Value` is read from and written to a stored JSON object, and how it shows in
// a record's text form. Specialised in core/record/field_codec.h.
template <typename Value>
struct FieldCodec;

// Whether a field belongs to the stored form. A memory-only field is never read nor written: every
// record read holds its default there. It still counts for equality and the text form.
enum class FieldStorage { stored, memoryOnly };

// One field of a record: its key (in the JSON object and in the text form), the member holding it,
// how it is stored and, for a number, the limits of its editor. Enough for a reader, a writer and an
// editor binding to reach one field without knowing the record.
template <typename Record, typename Value, typename Codec = FieldCodec<Value>,
          FieldStorage Storage = FieldStorage::stored>
struct RecordField {
  using RecordType = Record;
  using ValueType = Value;
  using CodecType = Codec;
  using Limits = std::conditional_t<std::is_arithmetic_v<Value> && !std::is_same_v<Value, bool>,
                                    std::optional<FieldLimits<Value>>, NoFieldLimits>;
  static constexpr bool stored = Storage == FieldStorage::stored;

  std::string_view key;
  Value Record::*member;
  Limits limits{};

  constexpr const Value& get(const Record& record) const { return record.*member; }

  // A copy of `record` with this field replaced.
  constexpr Record with(Record record, Value value) const {
    record.*member = std::move(value);
    return record;
  }

  // The same field with its editor's limits.
  constexpr RecordField within(Value min, Value max, int decimals = -1) const
      requires(!std::is_same_v<Limits, NoFieldLimits>) {
    auto bounded = *this;
    bounded.limits = FieldLimits<Value>{min, max, decimals};
    return bounded;
  }

  // `value` brought into the limits; unchanged for a field without them.
  Value clamp(Value value) const {
    if constexpr (std::is_same_v<Limits, NoFieldLimits>) {
      return value;
    } else {
      return limits ? FieldLimitsFunc::clamp(*limits, value) : value;
    }
  }
};

// A stored field, read and written by the codec of its type.
template <typename Record, typename Value>
constexpr auto field(std::string_view key, Value Record::*member) {
  return RecordField<Record, Value, FieldCodec<Value>, FieldStorage::stored>{key, member};
}

// A field held in memory only: never read nor written, `key` names it in the text form.
template <typename Record, typename Value>
constexpr auto memoryField(std::string_view key, Value Record::*member) {
  return RecordField<Record, Value, FieldCodec<Value>, FieldStorage::memoryOnly>{key, member};
}

}  // namespace tavrin
