#pragma once

#include <cstdint>
#include <string>

namespace standin {

enum class SynthMarkerType : int32_t { bookmark = 0, lipsync = 1, accent = 2, phrase = 3 };

// One marker as the synthesiser reports it. Positions are samples from the start of the
// utterance at the voice's rate.
struct SynthMarker {
  SynthMarkerType type = SynthMarkerType::lipsync;
  uint64_t samplePos = 0;
  uint64_t inputTextPos = 0;   // timeline index of the element in its sentence
  uint64_t inputTextSize = 0;  // timeline elements it covers
  std::string bookmarkId;
  std::string phoneme;      // lip-sync name: consonant, vowel, "N", "cl", or "--" for silence
  int32_t accentIndex = 0;  // accent phrase within its sentence
  int32_t phraseIndex = 0;  // sentence within the document
  int32_t phonemeDurationMs = 0;

  bool operator==(const SynthMarker&) const = default;
};

}  // namespace standin
