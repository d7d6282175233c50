#pragma once

#include <string>

#include "core/tuning/mora_parameter.h"
#include "core/tuning/sentence.h"
#include "core/tuning/tuning_enums.h"

namespace tavrin {

// Queries and edits of one sentence. Edits return a new sentence that keeps its start, end,
// initialEos and external audio.
namespace SentenceFunc {
// Every mora text of every phrase, joined with nothing between.
std::string getYomi(const Sentence& sentence);

// Whether some mora (not the sentence end) holds that value.
bool hasVolumeParameter(const Sentence& sentence);
bool hasSpeedParameter(const Sentence& sentence);
bool hasPitchParameter(const Sentence& sentence);
bool hasEmphParameter(const Sentence& sentence);
// A key held without a value does not count.
bool hasStyleParameter(const Sentence& sentence, const std::string& styleKey);

// The first mora of the first phrase gets the parameter. std::out_of_range when there is none.
Sentence setParamToFirstMora(const Sentence& sentence, const MoraParameter& parameter);

// The phrase replaced in place by the two halves of AccentPhraseFunc::split.
Sentence splitAccent(const Sentence& sentence, int phraseIndex, int splitIndex, PatternRegulationEnum regulation);
// The phrase and the next replaced by AccentPhraseFunc::join of them. std::out_of_range unless the
// phrase has a next one.
Sentence joinAdjacentAccent(const Sentence& sentence, int phraseIndex, PatternRegulationEnum regulation);
}  // namespace SentenceFunc

}  // namespace tavrin
