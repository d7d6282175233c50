#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "audio/internal/port_audio_worker.h"
#include "audio/port_audio_keeper.h"
#include "audio/port_audio_result.h"
#include "platform/worker_context.h"

namespace tavrin {

// Turns a result into the replies sent back to the UI side.
using PortAudioPayload = std::function<std::vector<PortAudioResult>(PortAudioResult)>;
using PortAudioContext = WorkerContext<AudioCommand, PortAudioResult>;

// The audio worker's thread body: one worker per playback run or device listing.
struct PortAudioIsolate {
  static constexpr const char* kDebugName = "PortAudioIsolate";

  // Exactly one reply: the result itself (its JSON form is for the log).
  static std::vector<PortAudioResult> portAudioPayload(PortAudioResult result);

  // Handles the commands one at a time until the worker is closed, sending each result through
  // the payload. However it ends (closed, or a command that throws, which is passed on), the
  // command in progress finishes first, then the stream is closed and PortAudio terminated
  // before it returns (with a keeper, PortAudio may stay initialised in it). Thread: the audio
  // worker.
  static void portAudioHandler(const PortAudioPayload& payload, PortAudioContext& context,
                               std::shared_ptr<PortAudioKeeper> keeper = nullptr);
};

}  // namespace tavrin
