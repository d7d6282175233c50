#include "audio/internal/port_audio_isolate.h"

namespace tavrin {

std::vector<PortAudioResult> PortAudioIsolate::portAudioPayload(PortAudioResult result) {
  std::vector<PortAudioResult> replies;
  replies.push_back(std::move(result));
  return replies;
}

void PortAudioIsolate::portAudioHandler(const PortAudioPayload& payload, PortAudioContext& context,
                                        std::shared_ptr<PortAudioKeeper> keeper) {
  PortAudioWorker worker(std::move(keeper));  // winds PortAudio down when it goes
  while (std::optional<AudioCommand> command = context.take()) {
    for (PortAudioResult& reply : payload(worker.handle(*command))) context.send(std::move(reply));
  }
}

}  // namespace tavrin
