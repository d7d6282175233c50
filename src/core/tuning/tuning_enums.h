#pragma once

#include <optional>
#include <string>
#include <string_view>

// The enumerations of the tuning model. Declaration order matters where noted: code steps through
// pause types and groups sentence-end types by it. Values whose names are C++ keywords carry a
// trailing underscore; their JSON and text names are the plain words ("auto", "short", "long").
namespace tavrin {

enum class ContentTypeEnum { imkana };

enum class BosEnum { S, D };

// Ordered: the tuning editor groups the values by this order into its four choices.
enum class EosEnum { F, R, H, C, N, A };

// D: devoiced; V: voiced; auto: the engine decides (the default).
enum class DevoiceTypeEnum { V, D, auto_ };

enum class BoundTypeEnum {
  accentDown,
  accentSimilar,
  accentUp,
  secondAccentDown,
  secondAccentSimilar,
  secondAccentUp,
  phraseDown,
  phraseSimilar,
  phraseUp,
};

// Ordered: bound types are derived from it and the editor steps through pause types by it.
enum class PauseTypeEnum { none, breathing, short_, long_, any, eos };

enum class PatternRegulationEnum { kansai, standard };

enum class MoraParameterType { volume, speed, pitch, emph, style };

// The JSON name of a value ("F", "auto", "short", ...).
std::string_view nameOf(ContentTypeEnum value);
std::string_view nameOf(BosEnum value);
std::string_view nameOf(EosEnum value);
std::string_view nameOf(DevoiceTypeEnum value);
std::string_view nameOf(BoundTypeEnum value);
std::string_view nameOf(PauseTypeEnum value);
std::string_view nameOf(PatternRegulationEnum value);
std::string_view nameOf(MoraParameterType value);

// The log text of a value: the enumeration's name, a dot and the value's name ("EosEnum.F").
std::string textOf(ContentTypeEnum value);
std::string textOf(BosEnum value);
std::string textOf(EosEnum value);
std::string textOf(DevoiceTypeEnum value);
std::string textOf(BoundTypeEnum value);
std::string textOf(PauseTypeEnum value);

// The value whose JSON name equals the text; nothing when none does.
std::optional<BosEnum> bosEnumFromName(std::string_view name);
std::optional<EosEnum> eosEnumFromName(std::string_view name);
std::optional<DevoiceTypeEnum> devoiceTypeEnumFromName(std::string_view name);

// The stored form of a devoicing: absent gives auto; an unknown text throws TuningJsonError.
DevoiceTypeEnum devoiceTypeEnumFromJson(const std::optional<std::string>& name);

}  // namespace tavrin
