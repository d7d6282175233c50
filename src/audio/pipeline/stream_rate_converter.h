#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/operator/morvek_synthesis_data.h"
#include "engine/operator/morvek_synthesis_data_extension.h"

namespace tavrin {

// Converts the chunks of one synthesis unit to 48000 Hz so that the audio and the sample
// positions stay in step over the whole unit. Each chunk is resampled on its own, which leaves
// the fraction of a sample at its end behind; over many chunks the audio would fall behind the
// marker positions (which are scaled from the unit's start). So each chunk's output is fitted to
// the length that the unit's input so far should have at 48000 Hz, less what earlier chunks gave:
// the unit's audio up to any chunk end is round(input samples × 48000 / rate) long, the same
// scale as its markers. A chunk of another request (other talker id) starts a new unit.
// UI thread only.
class StreamRateConverter {
 public:
  using ResampleFailed = std::function<void(const std::string& message)>;

  StreamRateConverter(MorvekSynthesisDataExtension::Resample resample, ResampleFailed onFailure);

  // The chunk at 48000 Hz. When resampling fails (or the rate is not positive), the chunk's
  // audio becomes silence of the length it should have, so later audio and markers keep their place.
  MorvekSynthesisData convert(const MorvekSynthesisData& chunk, int sampleRate);
  // The unit has ended; the next chunk starts a new one.
  void endUnit();

 private:
  std::vector<std::uint8_t> resampleTo(const std::vector<std::uint8_t>& pcm, int sampleRate, std::int64_t samples);

  MorvekSynthesisDataExtension::Resample resample_;
  ResampleFailed onFailure_;
  std::string talkerId_;
  int sampleRate_ = 0;
  std::int64_t inputSamples_ = 0;   // of the unit so far, at its own rate
  std::int64_t outputSamples_ = 0;  // of the unit so far, at 48000 Hz
};

}  // namespace tavrin
