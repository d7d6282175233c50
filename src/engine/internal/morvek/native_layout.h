#pragma once

#include <cstddef>
#include <cstdint>

// The memory blocks that the engine and the editor share, as the engine lays them out (64-bit,
// little-endian). The static_asserts pin each offset; a change here breaks the engine interface.
namespace tavrin::native {

struct SentenceAnalyzeResultElmNative {
  const char* text;
  std::int64_t unread;
  std::int64_t offset;
  std::int64_t size;
};
static_assert(sizeof(SentenceAnalyzeResultElmNative) == 32);
static_assert(offsetof(SentenceAnalyzeResultElmNative, offset) == 16);
static_assert(offsetof(SentenceAnalyzeResultElmNative, size) == 24);

struct HighlightAnalyzeResultElmNative {
  const char* text;
  std::int64_t unread;
  std::int64_t value1;
  std::int64_t value2;
  std::int64_t size;
};
static_assert(sizeof(HighlightAnalyzeResultElmNative) == 40);
static_assert(offsetof(HighlightAnalyzeResultElmNative, size) == 32);

struct SentenceAnalyzeResultNative {
  std::int64_t count;
  const SentenceAnalyzeResultElmNative* elements;
};

struct HighlightAnalyzeResultNative {
  std::int64_t count;
  const HighlightAnalyzeResultElmNative* elements;
};

struct TextAnalyzeResultNative {
  SentenceAnalyzeResultNative sentence;
  HighlightAnalyzeResultNative highlight;
};
static_assert(sizeof(TextAnalyzeResultNative) == 32);
static_assert(offsetof(TextAnalyzeResultNative, highlight) == 16);

// The event record passed with every sink event.
struct OutEventNative {
  std::int32_t eventId;
  void* info;  // EventInfoNative*, may be null for events that carry none
};
static_assert(offsetof(OutEventNative, info) == 8);

// Buffers are allocated by the editor's handler at bufreq, written by the engine and released
// by the handler at bufdone.
struct EventInfoNative {
  void* audioBuffer;
  std::int64_t audioBufferSize;  // bytes
  void* markers;                 // MarkerInfoNative[markerCount]
  std::int64_t markerCount;
};
static_assert(sizeof(EventInfoNative) == 32);
static_assert(offsetof(EventInfoNative, audioBufferSize) == 8);
static_assert(offsetof(EventInfoNative, markers) == 16);
static_assert(offsetof(EventInfoNative, markerCount) == 24);

struct MarkerInfoNative {
  std::int32_t type;
  std::int64_t audioSamplePos;
  std::int64_t inputTextPos;
  std::int64_t inputTextSize;
  const char* bookmarkId;
  std::int64_t bookmarkIdSize;
  const char* phoneme;
  std::int64_t phonemeSize;
  std::int32_t accentIndex;
  std::int32_t phraseIndex;
  std::int32_t phonemeDuration;
};
static_assert(sizeof(MarkerInfoNative) == 80);
static_assert(offsetof(MarkerInfoNative, audioSamplePos) == 8);
static_assert(offsetof(MarkerInfoNative, bookmarkId) == 32);
static_assert(offsetof(MarkerInfoNative, phoneme) == 48);
static_assert(offsetof(MarkerInfoNative, accentIndex) == 64);
static_assert(offsetof(MarkerInfoNative, phraseIndex) == 68);
static_assert(offsetof(MarkerInfoNative, phonemeDuration) == 72);

// The library configuration block: filled by the engine, never read by the editor.
constexpr std::size_t kLibraryConfigSize = 32;

}  // namespace tavrin::native
