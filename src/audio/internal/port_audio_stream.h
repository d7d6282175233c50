#pragma once

#include "audio/internal/port_audio_library.h"

namespace tavrin {

// The worker's stream handle: the cell that Pa_OpenStream fills in. Closes the stream it holds
// when it goes, so it must go before PortAudio is terminated. Worker thread only.
class PortAudioStream {
 public:
  explicit PortAudioStream(const PortAudioLibrary& library) : library_(library) {}
  ~PortAudioStream() { close(); }
  PortAudioStream(const PortAudioStream&) = delete;
  PortAudioStream& operator=(const PortAudioStream&) = delete;

  // The cell to pass to Pa_OpenStream.
  pa::PaStream** cell() { return &stream_; }
  pa::PaStream* get() const { return stream_; }

  // Closes an opened stream (PortAudio discards what it has not played yet); returns its result,
  // or paNoError when nothing was open.
  pa::PaError close() {
    if (stream_ == nullptr) return pa::paNoError;
    pa::PaStream* stream = stream_;
    stream_ = nullptr;
    return library_.closeStream(stream);
  }

 private:
  const PortAudioLibrary& library_;
  pa::PaStream* stream_ = nullptr;
};

}  // namespace tavrin
