#pragma once

#include <cstdint>
#include <vector>

#include "engine/internal/morvek/native_layout.h"
#include "engine/internal/morvek/out_event.h"
#include "engine/internal/morvek/sink_buffers.h"
#include "engine/marker_event_info.h"
#include "engine/user_data.h"

namespace tavrin {

class OutEventHandler;

// What the engine hands back with every event of one sink: the worker's handler, the request's
// user-data block and the sink's buffer loan. Lives as long as the sink.
struct SinkContext {
  OutEventHandler* handler;
  UserData* userData;
  SinkBuffers buffers;
};

// The engine worker's event handling: the current event callback and the collected markers and
// audio, shared by every sink of the worker. One per worker; must outlive its sinks.
// Thread: the engine worker only (the engine calls back on it during the talk call); the cancel
// byte is the only field another thread writes.
class OutEventHandler {
 public:
  // Replaces the callback for every sink of the worker; an empty one is allowed.
  void setCallback(OutEventCallback callback) { callback_ = std::move(callback); }

  // The engine's event functions (vaxo::EventFunction): `context` is the sink's SinkContext. Never
  // throw: a failure while handling an event answers `error` (2).
  static std::int32_t sequentialEntry(void* context, const void* event) noexcept;
  static std::int32_t bulkEntry(void* context, const void* event) noexcept;

  // Per-chunk handling: every filled buffer goes to the callback at `bufdone` with the markers
  // written since its request.
  OutEventResult outEventHandlerSequential(SinkContext& sink, const native::OutEventNative& event);
  // Collect-all handling: all audio and markers go to the callback once, at `end`.
  OutEventResult outEventHandlerBulk(SinkContext& sink, const native::OutEventNative& event);

 private:
  std::vector<std::uint8_t> takeFilledAudio(SinkContext& sink, native::EventInfoNative* info);

  OutEventCallback callback_;
  std::vector<MarkerEventInfo> markerData_;
  std::vector<std::uint8_t> audioData_;
};

}  // namespace tavrin
