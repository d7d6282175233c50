/*
 * Brings synthesis chunks to the playback rate without letting rounding errors add up. convert()
 * works out from running totals how many samples a chunk owes, hands that number to resampleTo()
 * through the extension's callback, and only then advances the totals. The totals belong to one
 * talker id and one rate, so chunks must arrive in stream order, and endUnit() must separate two
 * units that share both.
 */
#include "audio/pipeline/stream_rate_converter.h"

#include <exception>
#include <utility>

#include "core/record/record_func.h"

namespace tavrin {
namespace {

constexpr std::int64_t kPlaybackRate = MorvekSynthesisDataExtension::kPlaybackRate;

// Samples at 48000 Hz for `samples` at `rate`, to the nearest (halves up).
std::int64_t atPlaybackRate(std::int64_t samples, int rate) { return (samples * kPlaybackRate + rate / 2) / rate; }

// Cuts or extends 16-bit PCM to exactly `samples` samples; an extension repeats the last sample
// (silence when there is none), so no step is heard at the seam.
std::vector<std::uint8_t> fitted(std::vector<std::uint8_t> pcm, std::int64_t samples) {
  // An odd trailing byte is no whole sample, and keeping it would shift every byte appended after
  // it.
  pcm.resize(pcm.size() & ~std::size_t{1});
  const std::uint8_t low = pcm.empty() ? 0 : pcm[pcm.size() - 2];
  const std::uint8_t high = pcm.empty() ? 0 : pcm[pcm.size() - 1];
  const auto bytes = static_cast<std::size_t>(samples) * 2;
  if (pcm.size() > bytes) {
    pcm.resize(bytes);
  } else {
    pcm.reserve(bytes);
    while (pcm.size() < bytes) {
      pcm.push_back(low);
      pcm.push_back(high);
    }
  }
  return pcm;
}

}  // namespace

StreamRateConverter::StreamRateConverter(MorvekSynthesisDataExtension::Resample resample, ResampleFailed onFailure)
    : resample_(std::move(resample)), onFailure_(std::move(onFailure)) {}

MorvekSynthesisData StreamRateConverter::convert(const MorvekSynthesisData& chunk, int sampleRate) {
  if (sampleRate == kPlaybackRate) return chunk;
  // atPlaybackRate divides by the rate, so zero must not get that far.
  if (sampleRate <= 0) {
    onFailure_("Invalid sample rate " + std::to_string(sampleRate));
    return RecordFunc::with(chunk, &MorvekSynthesisData::audioRawData, {});
  }
  // A change of rate also starts afresh, because the input total counts samples at a single rate.
  if (chunk.talkerId != talkerId_ || sampleRate != sampleRate_) {
    endUnit();
    talkerId_ = chunk.talkerId;
    sampleRate_ = sampleRate;
  }
  const std::int64_t inputEnd = inputSamples_ + static_cast<std::int64_t>(chunk.audioRawData.size() / 2);
  // With chunks of 1000 samples at 44100 Hz, the first owes round(1088.44) = 1088 and the second
  // 2177 - 1088 = 1089, so the lost fraction is made up.
  const std::int64_t samples = atPlaybackRate(inputEnd, sampleRate) - outputSamples_;
  MorvekSynthesisData converted = MorvekSynthesisDataExtension::convertIntoAnotherSampleRate(
      chunk, sampleRate,
      [&](const std::vector<std::uint8_t>& pcm, int fromRate, int) { return resampleTo(pcm, fromRate, samples); });
  inputSamples_ = inputEnd;
  outputSamples_ += samples;
  return converted;
}

void StreamRateConverter::endUnit() {
  talkerId_.clear();
  sampleRate_ = 0;
  inputSamples_ = 0;
  outputSamples_ = 0;
}

std::vector<std::uint8_t> StreamRateConverter::resampleTo(const std::vector<std::uint8_t>& pcm, int sampleRate,
                                                          std::int64_t samples) {
  if (pcm.size() < 2) return fitted({}, samples);
  std::vector<std::uint8_t> output;
  // A failure is reported but not passed on: the caller gets silence of the owed length, and
  // convert still advances its totals.
  try {
    output = resample_(pcm, sampleRate, static_cast<int>(kPlaybackRate));
  } catch (const std::exception& error) {
    onFailure_(error.what());
    return fitted({}, samples);
  }
  if (output.empty()) {
    onFailure_("The resampler gave no audio.");
    return fitted({}, samples);
  }
  return fitted(std::move(output), samples);
}

}  // namespace tavrin
