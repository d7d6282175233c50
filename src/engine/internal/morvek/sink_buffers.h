#pragma once

#include <cstdint>
#include <span>

#include "engine/internal/morvek/native_layout.h"
#include "engine/internal/morvek/out_event.h"
#include "engine/marker_event_info.h"

namespace tavrin {

// The audio buffer and marker array that one sink lends to the engine between `bufreq` and
// `bufdone`. The loan is tracked here, not only in the engine's event record, so that a loan the
// engine never returns (a stopped synthesis answers every later event without handling it) is
// still freed, and so that counts and sizes the engine writes are checked against what was
// really allocated before anything is read. Thread: the engine worker only.
class SinkBuffers {
 public:
  SinkBuffers() = default;
  SinkBuffers(const SinkBuffers&) = delete;
  SinkBuffers& operator=(const SinkBuffers&) = delete;
  ~SinkBuffers();

  // Allocates zero-filled blocks of `audioBytes` bytes and `markerCapacity` entries and records
  // them in the event record (pointers, size, capacity as count). An earlier loan still out is
  // freed first. `error` for a null record, a negative size or capacity, or a failed allocation.
  OutEventResult allocate(native::EventInfoNative* info, std::int64_t audioBytes, std::int64_t markerCapacity);

  // The filled audio, as long as the record's size says. Throws MorvekError (invalidResult) when no
  // loan is out, the record is null or points elsewhere, or the size lies outside 0 … allocated.
  std::span<const std::uint8_t> filledAudio(const native::EventInfoNative* info) const;

  // The entry at marker count − 1. Throws MorvekError (invalidResult) when no loan is out, the
  // record is null or points elsewhere, the count lies outside 1 … capacity, or the marker type
  // is not 0 to 3.
  MarkerEventInfo newestMarker(const native::EventInfoNative* info) const;

  // Ends the loan: frees both blocks and clears the record's pointers if it still holds them.
  void release(native::EventInfoNative* info);
  // Ends the loan without touching the engine's record (it may be gone).
  void release();

  bool outstanding() const { return audio_ != nullptr || markers_ != nullptr; }

 private:
  std::uint8_t* audio_ = nullptr;
  std::int64_t audioBytes_ = 0;
  native::MarkerInfoNative* markers_ = nullptr;
  std::int64_t markerCapacity_ = 0;
};

}  // namespace tavrin
