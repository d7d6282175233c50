#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

// One value of a stored enum: its name in code and the exact text that stands for it in the
// stored form. The two differ for several enums ("accent_phrase", "wav-16-48000", "UTF-8").
template <typename E>
struct EnumEntry {
  E value;
  std::string_view name;
  std::string_view json;
};

// Specialised beside each stored enum with `typeName` and `entries` (in enum order).
template <typename E>
struct EnumInfo;

struct EnumText {
  template <typename E>
  static std::string_view json(E value) {
    for (const auto& entry : EnumInfo<E>::entries) {
      if (entry.value == value) return entry.json;
    }
    return {};
  }

  // Only the exact text, letter case included, reads back as a value.
  template <typename E>
  static std::optional<E> fromJson(std::string_view text) {
    for (const auto& entry : EnumInfo<E>::entries) {
      if (entry.json == text) return entry.value;
    }
    return std::nullopt;
  }

  template <typename E>
  static std::string toJson(E value) {
    return std::string(json(value));
  }

  // The text form: type name, a point and the value name ("GeneralLanguage.ja").
  template <typename E>
  static std::string text(E value) {
    std::string out(EnumInfo<E>::typeName);
    out += '.';
    for (const auto& entry : EnumInfo<E>::entries) {
      if (entry.value == value) out += entry.name;
    }
    return out;
  }
};

}  // namespace tavrin
