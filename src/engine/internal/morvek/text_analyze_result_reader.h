#pragma once

#include "engine/internal/morvek/text_analyze_result.h"

namespace tavrin {

// Reads the engine's text-analysis result block (native::TextAnalyzeResultNative) into a record.
// The engine keeps owning the block.
struct TextAnalyzeResultReader {
  // Throws MorvekError: invalidResult for a null block, a negative count or a null element list
  // under a positive count; invalidText for a null or non-UTF-8 element text.
  static TextAnalyzeResult read(const void* block);
};

}  // namespace tavrin
