#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/operator/morvek_synthesis_data.h"

namespace tavrin {

namespace MorvekSynthesisDataExtension {
// PCM bytes at `fromRate` to PCM bytes at `toRate` (the audio data converter's resampling).
using Resample =
    std::function<std::vector<std::uint8_t>(const std::vector<std::uint8_t>& pcm, int fromRate, int toRate)>;

inline constexpr int kPlaybackRate = 48000;

// The chunk at 48000 Hz: audio resampled, every sample position scaled to the new rate and
// rounded half away from zero; start times and the id unchanged. A 48000 Hz chunk comes back
// as it is. Runs on the UI side.
MorvekSynthesisData convertIntoAnotherSampleRate(const MorvekSynthesisData& data, int sampleRate,
                                                 const Resample& resample);
}  // namespace MorvekSynthesisDataExtension

}  // namespace tavrin
