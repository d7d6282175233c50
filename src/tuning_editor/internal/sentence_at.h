#pragma once

#include <cstddef>

#include "core/tuning/sentence.h"

namespace tavrin {

// The sentence at `sentenceIndex`, or null when the index names none.
inline const Sentence* sentenceAtOrNull(const SentenceList& sentences, int sentenceIndex) {
  if (sentenceIndex < 0 || static_cast<std::size_t>(sentenceIndex) >= sentences.size()) return nullptr;
  return &sentences[static_cast<std::size_t>(sentenceIndex)];
}

}  // namespace tavrin
