#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/tuning/accent_phrase.h"
#include "core/tuning/tuning_enums.h"

namespace tavrin {

// Edits of one accent phrase. Pure functions: each returns new records.
namespace AccentPhraseFunc {
// One entry per mora, true for a high mora.
std::vector<bool> toAccentPatternData(const AccentPhrase& phrase);

// The phrase after a click on a mora of its accent pattern, under the given rule set. Nothing when no
// mora is given or the index names no mora (the caller then leaves the tuning unchanged).
std::optional<AccentPhrase> tryEditAccentPattern(const AccentPhrase& phrase, std::optional<int> moraIndex,
                                                 PatternRegulationEnum regulation);

// Moras 0..splitIndex and the rest. The first half gets no pause and bound accentDown; the second
// keeps the phrase's pause and bound. std::out_of_range unless 0 <= splitIndex < last mora index.
std::pair<AccentPhrase, AccentPhrase> split(const AccentPhrase& phrase, int splitIndex,
                                            PatternRegulationEnum regulation);

// Both phrases' moras as one phrase with the next phrase's pause and bound.
AccentPhrase join(const AccentPhrase& phrase, const AccentPhrase& next, PatternRegulationEnum regulation);

// The new pause (no length: 0 ms) and the bound type that follows from it.
AccentPhrase setPause(const AccentPhrase& phrase, PauseTypeEnum type, std::optional<int> msec);

// Moras made from the reading, keeping each old mora's parameter at its position; accent positions
// beyond the new length become 0. Throws TuningError "空文字です。" for a reading of spaces only and
// "解析できません" for one that cannot be cut into moras.
AccentPhrase setYomi(const AccentPhrase& phrase, std::string_view yomi);
}  // namespace AccentPhraseFunc

}  // namespace tavrin
