#pragma once

#include "core/tuning/accent_phrase.h"
#include "core/tuning/sentence.h"
#include "core/tuning/tuning_data.h"

namespace tavrin {

// Merging a stored tuning (which keeps only mora texts and values) into a fresh analysis of the same
// text. Each overload is called on the fresh record with the stored one; the result is the fresh record
// with the stored per-mora parameters. Any difference of shape or mora text throws TuningError
// "引数エラー" and nothing partial is returned.
namespace ProjectControllerFunc {
TuningData updateNonJsonFields(const TuningData& fresh, const TuningData& stored);
Sentence updateNonJsonFields(const Sentence& fresh, const Sentence& stored);
AccentPhrase updateNonJsonFields(const AccentPhrase& fresh, const AccentPhrase& stored);
}  // namespace ProjectControllerFunc

}  // namespace tavrin
