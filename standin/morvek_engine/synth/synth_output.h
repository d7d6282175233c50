#pragma once

#include <cstdint>
#include <span>

#include "synth/synth_marker.h"

namespace standin {

// Where the synthesiser delivers what it speaks, in order, on the calling thread. Every function
// returns false to stop speech at once (cancelled, or the receiver failed).
class SynthOutput {
 public:
  virtual ~SynthOutput() = default;
  virtual bool audio(std::span<const int16_t> samples) = 0;
  // Reported when the audio written so far reaches the marker's position.
  virtual bool marker(const SynthMarker& marker) = 0;
  // A natural point to hand audio over (the end of a spoken phrase).
  virtual bool unitDone() = 0;
};

}  // namespace standin
