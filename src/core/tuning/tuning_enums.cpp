/*
 * Converts the tuning enumerations to and from their JSON names, their log texts and the symbols
 * of the engine's intermediate language. Most conversions rest on constant tables indexed by the
 * enumerator's integer value, so the order of a table and of its enumeration must match. Writing
 * indexes a table directly; reading scans it and casts the found index back. The readers returning
 * an optional leave an unknown text to the caller, while the JSON devoice reader and the symbol
 * readers throw.
 */
#include "core/tuning/tuning_enums.h"

#include <array>

#include "core/tuning/tuning_enum_symbols.h"
#include "core/tuning/tuning_error.h"

namespace tavrin {

namespace {

// Entries follow the declaration order of EosEnum. Inserting or moving an enumerator without the
// same change here would shift the names of the values after it, in both directions.
constexpr std::array<std::string_view, 6> kEosNames = {"F", "R", "H", "C", "N", "A"};
constexpr std::array<std::string_view, 3> kDevoiceNames = {"V", "D", "auto"};
constexpr std::array<std::string_view, 9> kBoundNames = {"accentDown",       "accentSimilar",       "accentUp",
                                                         "secondAccentDown", "secondAccentSimilar", "secondAccentUp",
                                                         "phraseDown",       "phraseSimilar",       "phraseUp"};
// Three symbols per leading character, in BoundTypeEnum order: "/2" sits at index 5, which is
// secondAccentUp.
constexpr std::array<std::string_view, 9> kBoundSymbols = {"|0", "|1", "|2", "/0", "/1", "/2", "$0", "$1", "$2"};
constexpr std::array<std::string_view, 6> kPauseNames = {"none", "breathing", "short", "long", "any", "eos"};
// The empty text stands at index 0 (none) and index 4 (any). A scan stops at index 0, so any
// written as a symbol reads back as none.
constexpr std::array<std::string_view, 6> kPauseSymbols = {"", "_0", "_1", "_2", "", "eos"};
constexpr std::array<std::string_view, 2> kRegulationNames = {"kansai", "standard"};
constexpr std::array<std::string_view, 5> kParameterTypeNames = {"volume", "speed", "pitch", "emph", "style"};

// Returns the enumerator at the position of the first exact, case-sensitive match. The cast is
// valid only for enumerations numbered from 0 without gaps, with a table in the same order.
template <class Enum, std::size_t N>
std::optional<Enum> fromName(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

// Builds an owned string, since the parts are only views. PauseTypeEnum::short_ gives
// "PauseTypeEnum.short", without the underscore, because the name comes from the table.
std::string dotted(std::string_view type, std::string_view name) {
  std::string text(type);
  text += '.';
  text += name;
  return text;
}

}  // namespace

std::string_view nameOf(ContentTypeEnum) { return "imkana"; }
std::string_view nameOf(BosEnum value) { return value == BosEnum::S ? "S" : "D"; }
// The value must be a declared enumerator, as the index is not checked. The returned view points
// at a string literal, so it stays valid for the whole run.
std::string_view nameOf(EosEnum value) { return kEosNames[static_cast<std::size_t>(value)]; }
std::string_view nameOf(DevoiceTypeEnum value) { return kDevoiceNames[static_cast<std::size_t>(value)]; }
std::string_view nameOf(BoundTypeEnum value) { return kBoundNames[static_cast<std::size_t>(value)]; }
std::string_view nameOf(PauseTypeEnum value) { return kPauseNames[static_cast<std::size_t>(value)]; }
std::string_view nameOf(PatternRegulationEnum value) { return kRegulationNames[static_cast<std::size_t>(value)]; }
std::string_view nameOf(MoraParameterType value) { return kParameterTypeNames[static_cast<std::size_t>(value)]; }

std::string textOf(ContentTypeEnum value) { return dotted("ContentTypeEnum", nameOf(value)); }
std::string textOf(BosEnum value) { return dotted("BosEnum", nameOf(value)); }
std::string textOf(EosEnum value) { return dotted("EosEnum", nameOf(value)); }
std::string textOf(DevoiceTypeEnum value) { return dotted("DevoiceTypeEnum", nameOf(value)); }
std::string textOf(BoundTypeEnum value) { return dotted("BoundTypeEnum", nameOf(value)); }
std::string textOf(PauseTypeEnum value) { return dotted("PauseTypeEnum", nameOf(value)); }

std::optional<BosEnum> bosEnumFromName(std::string_view name) {
  if (name == "S") return BosEnum::S;
  if (name == "D") return BosEnum::D;
  return std::nullopt;
}

std::optional<EosEnum> eosEnumFromName(std::string_view name) { return fromName<EosEnum>(kEosNames, name); }

std::optional<DevoiceTypeEnum> devoiceTypeEnumFromName(std::string_view name) {
  return fromName<DevoiceTypeEnum>(kDevoiceNames, name);
}

// Only an absent name means auto. An empty string is present, matches no table entry and therefore
// throws.
DevoiceTypeEnum devoiceTypeEnumFromJson(const std::optional<std::string>& name) {
  if (!name) return DevoiceTypeEnum::auto_;
  if (auto value = devoiceTypeEnumFromName(*name)) return *value;
  throw TuningJsonError("unknown devoice type \"" + *name + "\"");
}

std::string_view symbolOf(BoundTypeEnum value) { return kBoundSymbols[static_cast<std::size_t>(value)]; }
std::string_view symbolOf(PauseTypeEnum value) { return kPauseSymbols[static_cast<std::size_t>(value)]; }

BoundTypeEnum BoundTypeEnumBySymbol::toBoundTypeEnum(std::string_view symbol) {
  // The bare characters are not in the symbol table, so they must be handled before the lookup,
  // which would find nothing and throw. "|" thus reads the same as "|0".
  if (symbol == "|") return BoundTypeEnum::accentDown;
  if (symbol == "/") return BoundTypeEnum::secondAccentDown;
  if (symbol == "$") return BoundTypeEnum::phraseDown;
  if (auto value = fromName<BoundTypeEnum>(kBoundSymbols, symbol)) return *value;
  throw TuningError("unknown bound type symbol \"" + std::string(symbol) + "\"");
}

PauseTypeEnum PauseTypeEnumBySymbol::toPauseTypeEnum(std::string_view symbol) {
  // Unlike the bare bound symbols, "_" does not mean the first of its group: "_0" is breathing,
  // while "_" equals "_1", short.
  if (symbol == "_") return PauseTypeEnum::short_;
  if (auto value = fromName<PauseTypeEnum>(kPauseSymbols, symbol)) return *value;
  throw TuningError("unknown pause type symbol \"" + std::string(symbol) + "\"");
}

}  // namespace tavrin
