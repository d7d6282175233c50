#pragma once

#include <cstddef>

#include "core/tuning/mora_parameter.h"
#include "core/tuning/sentence.h"

namespace tavrin {

namespace SentenceListFunc {
// The per-mora values in force at the first mora of sentence n: every mora of the sentences before
// it, then that first mora, each present value replacing the running one. Used to play one sentence
// by itself with the values earlier sentences set. Throws std::out_of_range when n is no sentence,
// or sentence n has no phrase or its first phrase no mora.
MoraParameter getRealMoraParam(const SentenceList& sentences, std::size_t n);
}  // namespace SentenceListFunc

}  // namespace tavrin
