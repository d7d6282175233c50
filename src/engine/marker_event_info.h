#pragma once

#include <cstdint>
#include <string>

#include "engine/marker_type.h"

namespace tavrin {

// One engine marker as the editor keeps it. audioSamplePos counts samples at the voice's rate.
struct MarkerEventInfo {
  MarkerType type = MarkerType::bookmark;
  std::int64_t audioSamplePos = 0;
  std::int64_t inputTextPos = 0;
  std::int64_t inputTextSize = 0;
  std::string bookmarkId;
  std::int64_t bookmarkIdSize = 0;
  std::string phoneme;
  std::int64_t phonemeSize = 0;
  std::int64_t accentIndex = 0;
  std::int64_t phraseIndex = 0;
  std::int64_t phonemeDuration = 0;

  MarkerEventInfo withType(MarkerType v) const { auto c = *this; c.type = v; return c; }
  MarkerEventInfo withAudioSamplePos(std::int64_t v) const { auto c = *this; c.audioSamplePos = v; return c; }
  MarkerEventInfo withInputTextPos(std::int64_t v) const { auto c = *this; c.inputTextPos = v; return c; }
  MarkerEventInfo withInputTextSize(std::int64_t v) const { auto c = *this; c.inputTextSize = v; return c; }
  MarkerEventInfo withBookmarkId(std::string v) const { auto c = *this; c.bookmarkId = std::move(v); return c; }
  MarkerEventInfo withBookmarkIdSize(std::int64_t v) const { auto c = *this; c.bookmarkIdSize = v; return c; }
  MarkerEventInfo withPhoneme(std::string v) const { auto c = *this; c.phoneme = std::move(v); return c; }
  MarkerEventInfo withPhonemeSize(std::int64_t v) const { auto c = *this; c.phonemeSize = v; return c; }
  MarkerEventInfo withAccentIndex(std::int64_t v) const { auto c = *this; c.accentIndex = v; return c; }
  MarkerEventInfo withPhraseIndex(std::int64_t v) const { auto c = *this; c.phraseIndex = v; return c; }
  MarkerEventInfo withPhonemeDuration(std::int64_t v) const { auto c = *this; c.phonemeDuration = v; return c; }

  bool operator==(const MarkerEventInfo&) const = default;
};

}  // namespace tavrin
