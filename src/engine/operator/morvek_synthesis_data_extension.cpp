#include "engine/operator/morvek_synthesis_data_extension.h"

#include <cmath>

namespace tavrin {

MorvekSynthesisData MorvekSynthesisDataExtension::convertIntoAnotherSampleRate(const MorvekSynthesisData& data,
                                                                               int sampleRate,
                                                                               const Resample& resample) {
  if (sampleRate == kPlaybackRate) return data;
  const double ratio = static_cast<double>(kPlaybackRate) / sampleRate;
  auto scale = [ratio](std::int64_t position) { return static_cast<std::int64_t>(std::round(position * ratio)); };

  MorvekSynthesisData converted = data;
  converted.audioRawData = resample(data.audioRawData, sampleRate, kPlaybackRate);
  for (auto& marker : converted.markerList) marker.audioSamplePos = scale(marker.audioSamplePos);
  for (auto& marker : converted.lipSyncList) marker.audioSamplePos = scale(marker.audioSamplePos);
  return converted;
}

}  // namespace tavrin
