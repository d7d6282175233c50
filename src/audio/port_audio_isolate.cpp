/*
 * Runs the audio worker's command loop: each command is handled to its end before the next is
 * taken, its result goes back as JSON text, and the loop stops when take() gives no command.
 */
#include "audio/port_audio_isolate.h"

namespace tavrin {

std::vector<std::string> PortAudioIsolate::portAudioPayload(const PortAudioResult& result) {
  return {result.toJson().dump()};
}

void PortAudioIsolate::portAudioHandler(const PortAudioPayload& payload, PortAudioContext& context) {
  PortAudioWorker worker;  // winds PortAudio down when it goes
  while (std::optional<AudioCommand> command = context.take()) {
    const PortAudioResult result = worker.handle(*command);
    for (std::string& text : payload(result)) context.send(std::move(text));
  }
}

}  // namespace tavrin
