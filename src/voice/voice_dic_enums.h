#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace tavrin {

// Enums of the voice info record. The declaration order is fixed (index 0 first); the texts are the
// ones the info files hold and the record's JSON form writes.

enum class VoiceDicFormat { standard, micro };
enum class Language { japanese, americanEnglish, chinese };
enum class Dialect { standard, kansai };
enum class Gender { female, male };
enum class ProsodyInjection { disabled, enabled };
// "infox.bin" carries its extension while "info" does not; the text "infox" is not accepted.
enum class InfoType { infox, info };
enum class ChangeIllust { allowed, notAllowed };

template <class E>
struct VoiceDicEnumTexts;

template <>
struct VoiceDicEnumTexts<VoiceDicFormat> {
  static constexpr std::array<std::pair<VoiceDicFormat, std::string_view>, 2> table{
      {{VoiceDicFormat::standard, "Standard"}, {VoiceDicFormat::micro, "Micro"}}};
};
template <>
struct VoiceDicEnumTexts<Language> {
  static constexpr std::array<std::pair<Language, std::string_view>, 3> table{
      {{Language::japanese, "Japanese"},
       {Language::americanEnglish, "AmericanEnglish"},
       {Language::chinese, "Chinese"}}};
};
template <>
struct VoiceDicEnumTexts<Dialect> {
  static constexpr std::array<std::pair<Dialect, std::string_view>, 2> table{
      {{Dialect::standard, "Standard"}, {Dialect::kansai, "Kansai"}}};
};
template <>
struct VoiceDicEnumTexts<Gender> {
  static constexpr std::array<std::pair<Gender, std::string_view>, 2> table{
      {{Gender::female, "Female"}, {Gender::male, "Male"}}};
};
template <>
struct VoiceDicEnumTexts<ProsodyInjection> {
  static constexpr std::array<std::pair<ProsodyInjection, std::string_view>, 2> table{
      {{ProsodyInjection::disabled, "Disabled"}, {ProsodyInjection::enabled, "Enabled"}}};
};
template <>
struct VoiceDicEnumTexts<InfoType> {
  static constexpr std::array<std::pair<InfoType, std::string_view>, 2> table{
      {{InfoType::infox, "infox.bin"}, {InfoType::info, "info"}}};
};
template <>
struct VoiceDicEnumTexts<ChangeIllust> {
  static constexpr std::array<std::pair<ChangeIllust, std::string_view>, 2> table{
      {{ChangeIllust::allowed, "Allowed"}, {ChangeIllust::notAllowed, "NotAllowed"}}};
};

namespace VoiceDicEnumFunc {
template <class E>
inline constexpr std::string_view toText(E value) {
  for (const auto& [v, text] : VoiceDicEnumTexts<E>::table) {
    if (v == value) return text;
  }
  return {};
}

// Exact, case-sensitive match; nothing for any other text.
template <class E>
inline constexpr std::optional<E> fromText(std::string_view text) {
  for (const auto& [v, t] : VoiceDicEnumTexts<E>::table) {
    if (t == text) return v;
  }
  return std::nullopt;
}
}  // namespace VoiceDicEnumFunc

// The value name of a dialect ("standard", "kansai"): the key of the language dictionary a voice needs.
constexpr std::string_view dialectKey(Dialect dialect) { return dialect == Dialect::kansai ? "kansai" : "standard"; }

}  // namespace tavrin
