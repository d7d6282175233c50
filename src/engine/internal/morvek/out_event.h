#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/marker_event_info.h"
#include "engine/user_data.h"

namespace tavrin {

// The engine's event kinds; the value is the engine's number.
enum class OutEventId : std::int32_t {
  begin = 0,
  beginSentence = 1,
  vaxokana = 2,
  bufreq = 3,
  bufdone = 4,
  marker = 5,
  endSentence = 6,
  end = 7,
};

// What the event function answers the engine.
enum class OutEventResult : std::int32_t {
  success = 0,  // go on
  stop = 1,     // the synthesis was cancelled
  error = 2,    // a buffer could not be allocated, or handling the event failed
};

// Which handler a sink is bound to.
enum class OutEventHandlerMode : std::int32_t {
  sync = 0,    // collect everything, deliver once at `end`
  stream = 1,  // deliver every filled buffer at `bufdone`
};

namespace OutEventIdFunc {
// Nothing for a number outside 0 to 7.
std::optional<OutEventId> fromEngineNumber(std::int32_t number);
}  // namespace OutEventIdFunc

// Audio and markers that a handler delivers: the request's id, 16-bit PCM bytes at the voice's
// rate, and the markers written with them, in engine order.
struct OutEventData {
  std::string talkerId;
  std::vector<std::uint8_t> audioRawData;
  std::vector<MarkerEventInfo> markerList;

  bool operator==(const OutEventData&) const = default;
};

// Called on the engine worker thread, nested inside the talk call. `data` is null for `end` in
// per-chunk mode; it is the callback's to take (move the audio out rather than copy it). A throw
// makes the event function answer `error`.
using OutEventCallback = std::function<void(OutEventId event, UserData& userData, OutEventData* data)>;

}  // namespace tavrin
