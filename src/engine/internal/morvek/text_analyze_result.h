#pragma once

#include <vector>

#include "engine/internal/morvek/highlight_analyze_result_elm.h"
#include "engine/sentence_analyze_result_elm.h"

namespace tavrin {

// The analysis of one text: its sentences in the engine's order (and the unused highlights).
struct TextAnalyzeResult {
  std::vector<SentenceAnalyzeResultElm> sentence;
  std::vector<HighlightAnalyzeResultElm> highlight;

  bool operator==(const TextAnalyzeResult&) const = default;
};

}  // namespace tavrin
