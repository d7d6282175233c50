/*
 * Lends the engine one zeroed audio block and one zeroed marker array, and checks what the engine
 * reports about them. allocate writes the pointers and sizes into the event record and keeps its
 * own copy; filledAudio and newestMarker compare the record with that copy before they read. At
 * most one loan is out at a time, because allocate ends the earlier one first.
 */
#include "engine/internal/morvek/sink_buffers.h"

#include <cstdlib>
#include <string>

#include "engine/internal/morvek/morvek_error.h"
#include "engine/internal/morvek/string_char_pointer.h"

namespace tavrin {

namespace {

[[noreturn]] void fail(const std::string& what) { throw MorvekError(MorvekError::Kind::invalidResult, what); }

}  // namespace

SinkBuffers::~SinkBuffers() { release(); }

OutEventResult SinkBuffers::allocate(native::EventInfoNative* info, std::int64_t audioBytes,
                                     std::int64_t markerCapacity) {
  // Checked before release, so a rejected request leaves an earlier loan as it was.
  if (!info || audioBytes < 0 || markerCapacity < 0) return OutEventResult::error;
  release();
  // Both pointers are cleared first, so that a failed allocation leaves no stale address in the
  // record.
  info->audioBuffer = nullptr;
  info->markers = nullptr;
  info->audioBufferSize = audioBytes;
  info->markerCount = markerCapacity;

  // At least one byte or entry, so that a size of 0 still gives a real block to lend.
  audio_ = static_cast<std::uint8_t*>(std::calloc(audioBytes > 0 ? static_cast<std::size_t>(audioBytes) : 1, 1));
  if (!audio_) return OutEventResult::error;
  audioBytes_ = audioBytes;
  info->audioBuffer = audio_;

  markers_ = static_cast<native::MarkerInfoNative*>(
      std::calloc(markerCapacity > 0 ? static_cast<std::size_t>(markerCapacity) : 1, sizeof(native::MarkerInfoNative)));
  if (!markers_) {
    // The audio block is already in the record at this point; this overload frees it and clears
    // that pointer too.
    release(info);
    return OutEventResult::error;
  }
  markerCapacity_ = markerCapacity;
  info->markers = markers_;
  return OutEventResult::success;
}

std::span<const std::uint8_t> SinkBuffers::filledAudio(const native::EventInfoNative* info) const {
  if (!info) fail("Filled buffer reported without event information");
  // Without the test of audio_, a null pointer in the record would match the null of an ended
  // loan.
  if (!audio_ || info->audioBuffer != audio_) fail("Filled buffer is not the buffer that was lent");
  // With 4096 bytes lent, sizes 0 and 4096 pass and 4097 throws.
  if (info->audioBufferSize < 0 || info->audioBufferSize > audioBytes_) {
    fail("Filled buffer size " + std::to_string(info->audioBufferSize) + " outside the " + std::to_string(audioBytes_) +
         " bytes lent");
  }
  // The view stays valid until the next release or allocate.
  return {audio_, static_cast<std::size_t>(info->audioBufferSize)};
}

MarkerEventInfo SinkBuffers::newestMarker(const native::EventInfoNative* info) const {
  if (!info) fail("Marker reported without event information");
  if (!markers_ || info->markers != markers_) fail("Marker array is not the array that was lent");
  if (info->markerCount < 1 || info->markerCount > markerCapacity_) {
    fail("Marker count " + std::to_string(info->markerCount) + " outside 1 … " + std::to_string(markerCapacity_));
  }
  // The count includes the newest entry, so a count of 3 reads index 2.
  const native::MarkerInfoNative& entry = markers_[info->markerCount - 1];
  const auto type = MarkerTypeFunc::fromEngineNumber(entry.type);
  if (!type) fail("Marker type " + std::to_string(entry.type) + " is unknown");
  return MarkerEventInfo{
      *type,
      entry.audioSamplePos,
      entry.inputTextPos,
      entry.inputTextSize,
      StringCharPointer::fromNative(entry.bookmarkId),
      entry.bookmarkIdSize,
      StringCharPointer::fromNative(entry.phoneme),
      entry.phonemeSize,
      entry.accentIndex,
      entry.phraseIndex,
      entry.phonemeDuration,
  };
}

void SinkBuffers::release(native::EventInfoNative* info) {
  if (info) {
    // Compared before release() sets the members to null; a pointer that no longer matches the
    // loan is left alone.
    if (info->audioBuffer == audio_) info->audioBuffer = nullptr;
    if (info->markers == markers_) info->markers = nullptr;
  }
  release();
}

// free accepts null and every field is reset, so calling this again does nothing.
void SinkBuffers::release() {
  std::free(audio_);
  std::free(markers_);
  audio_ = nullptr;
  markers_ = nullptr;
  audioBytes_ = 0;
  markerCapacity_ = 0;
}

}  // namespace tavrin
