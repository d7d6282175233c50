/*
 * Answers the engine's events for a sink, either chunk by chunk or with everything at the end. A
 * static entry goes through dispatch, which turns the raw pointers back into a SinkContext and an
 * event record and calls the matching member handler. Each handler first has admit check the
 * event, then lends a buffer at bufreq, collects markers as they arrive and takes the audio back
 * at bufdone. Collected markers and audio live in the handler rather than in the sink, so the
 * syntheses of sinks that share a handler must not interleave.
 */
#include "engine/internal/morvek/out_event_handler.h"

#include <exception>
#include <utility>

#include "engine/internal/morvek/morvek_error.h"

namespace tavrin {

namespace {

// The catch-all keeps C++ exceptions from unwinding into the engine's frames. A throw from the
// callback or from a buffer check ends here as well and becomes the answer 2.
std::int32_t dispatch(void* context, const void* event,
                      OutEventResult (OutEventHandler::*handle)(SinkContext&, const native::OutEventNative&)) noexcept {
  try {
    auto* sink = static_cast<SinkContext*>(context);
    if (!sink || !sink->handler || !event) return static_cast<std::int32_t>(OutEventResult::error);
    return static_cast<std::int32_t>(
        (sink->handler->*handle)(*sink, *static_cast<const native::OutEventNative*>(event)));
  } catch (...) {
    return static_cast<std::int32_t>(OutEventResult::error);
  }
}

// The result may be null; allocate, filledAudio and newestMarker each test for that themselves.
native::EventInfoNative* infoOf(const native::OutEventNative& event) {
  return static_cast<native::EventInfoNative*>(event.info);
}

// Steps shared by both handlers: a known event number, a user-data block, then the cancel byte.
std::optional<OutEventId> admit(const SinkContext& sink, const native::OutEventNative& event, OutEventResult& answer) {
  const auto id = OutEventIdFunc::fromEngineNumber(event.eventId);
  // This comes before the cancel test because isCancel needs the user-data block.
  if (!id || !sink.userData) {
    answer = OutEventResult::error;
    return std::nullopt;
  }
  // A cancelled request gets stop for every known event, bufdone and end included. No callback
  // runs then, and a loan still out stays in sink.buffers until the next allocate or the
  // destructor frees it.
  if (UserDataFunc::isCancel(*sink.userData)) {
    answer = OutEventResult::stop;
    return std::nullopt;
  }
  return id;
}

}  // namespace

std::int32_t OutEventHandler::sequentialEntry(void* context, const void* event) noexcept {
  return dispatch(context, event, &OutEventHandler::outEventHandlerSequential);
}

std::int32_t OutEventHandler::bulkEntry(void* context, const void* event) noexcept {
  return dispatch(context, event, &OutEventHandler::outEventHandlerBulk);
}

std::vector<std::uint8_t> OutEventHandler::takeFilledAudio(SinkContext& sink, native::EventInfoNative* info) {
  // `bufdone` ends the loan whether or not the engine's record holds together.
  try {
    const auto filled = sink.buffers.filledAudio(info);
    // The span is a view into the lent block, so the bytes must be copied before release frees it.
    std::vector<std::uint8_t> copy(filled.begin(), filled.end());
    sink.buffers.release(info);
    return copy;
  } catch (...) {
    sink.buffers.release(info);
    throw;
  }
}

OutEventResult OutEventHandler::outEventHandlerSequential(SinkContext& sink, const native::OutEventNative& event) {
  OutEventResult answer = OutEventResult::success;
  const auto id = admit(sink, event, answer);
  if (!id) return answer;
  UserData& userData = *sink.userData;

  switch (*id) {
    case OutEventId::bufreq: {
      const auto allocated = sink.buffers.allocate(infoOf(event), userData.audioBufferSize, userData.markerBufferCount);
      // Markers that arrived before this request are dropped, even when the allocation failed.
      markerData_.clear();
      return allocated;
    }
    case OutEventId::bufdone: {
      // The markers belong to this buffer only: the next request starts a new list.
      OutEventData data{UserDataFunc::talkerId(userData), takeFilledAudio(sink, infoOf(event)),
                        std::exchange(markerData_, {})};
      // The loan has already ended here; data holds its own copy, so the callback can move the
      // audio out.
      if (callback_) callback_(OutEventId::bufdone, userData, &data);
      return OutEventResult::success;
    }
    case OutEventId::marker:
      markerData_.push_back(sink.buffers.newestMarker(infoOf(event)));
      return OutEventResult::success;
    case OutEventId::end:
      if (callback_) callback_(OutEventId::end, userData, nullptr);
      return OutEventResult::success;
    // The begin event lands here too: this mode resets its marker list at bufreq instead.
    default:
      return OutEventResult::success;
  }
}

OutEventResult OutEventHandler::outEventHandlerBulk(SinkContext& sink, const native::OutEventNative& event) {
  OutEventResult answer = OutEventResult::success;
  const auto id = admit(sink, event, answer);
  if (!id) return answer;
  UserData& userData = *sink.userData;

  switch (*id) {
    // Clears what a synthesis that stopped before its end event left behind; otherwise it would
    // lead the next result.
    case OutEventId::begin:
      audioData_.clear();
      markerData_.clear();
      return OutEventResult::success;
    case OutEventId::bufreq:
      return sink.buffers.allocate(infoOf(event), userData.audioBufferSize, userData.markerBufferCount);
    case OutEventId::bufdone: {
      const auto filled = takeFilledAudio(sink, infoOf(event));
      // Chunks are joined in order of arrival: one of 4 bytes and one of 6 give 10 bytes at the
      // end event.
      audioData_.insert(audioData_.end(), filled.begin(), filled.end());
      return OutEventResult::success;
    }
    case OutEventId::marker:
      markerData_.push_back(sink.buffers.newestMarker(infoOf(event)));
      return OutEventResult::success;
    case OutEventId::end:
      // Without a callback the collected data stays in the members until the next begin clears it.
      if (callback_) {
        OutEventData data{UserDataFunc::talkerId(userData), std::exchange(audioData_, {}),
                          std::exchange(markerData_, {})};
        callback_(OutEventId::end, userData, &data);
      }
      return OutEventResult::success;
    default:
      return OutEventResult::success;
  }
}

}  // namespace tavrin
