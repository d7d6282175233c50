#include "audio/pipeline/stream_rate_converter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "audio/audio_data_converter.h"

namespace tavrin {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Like the real resampler on a chunk of its own: whole output samples only, the fraction of a
// sample at the chunk's end is lost (nearest-neighbour inside).
Bytes truncatingResample(const Bytes& pcm, int from, int to) {
  const std::size_t in = pcm.size() / 2;
  const auto out = static_cast<std::size_t>(static_cast<double>(in) * to / from);
  Bytes bytes(out * 2);
  for (std::size_t j = 0; j < out; ++j) {
    const auto i = std::min(in - 1, static_cast<std::size_t>(static_cast<double>(j) * from / to));
    bytes[2 * j] = pcm[2 * i];
    bytes[2 * j + 1] = pcm[2 * i + 1];
  }
  return bytes;
}

MorvekSynthesisData chunkOf(std::size_t samples, std::vector<std::int64_t> markerSamples, std::string talker = "t") {
  MorvekSynthesisData chunk{std::move(talker), Bytes(samples * 2, 1), {}, {}};
  for (const auto at : markerSamples) {
    chunk.markerList.push_back(MarkerEventInfo{.type = MarkerType::phrase, .audioSamplePos = at});
    chunk.lipSyncList.push_back(LipSyncMarker{"a", at, at / 22.05});
  }
  return chunk;
}

class StreamRateConverterTest : public ::testing::Test {
 protected:
  std::vector<std::string> failures;
  StreamRateConverter converter{&truncatingResample, [this](const std::string& m) { failures.push_back(m); }};
};

// The drift fault: resampling chunk by chunk loses up to a sample per chunk, while marker
// positions are scaled from the unit's start; after a thousand chunks the marks would sit
// hundreds of samples after the sounds they belong to.
TEST_F(StreamRateConverterTest, MarkerPositionsStayOnTheAudioOverManyChunks) {
  constexpr int kRate = 22050;
  constexpr double kRatio = 48000.0 / kRate;
  std::int64_t inputStart = 0;
  std::int64_t outputStart = 0;
  for (int i = 0; i < 1000; ++i) {
    const std::size_t samples = 1021 + static_cast<std::size_t>(i % 7);
    const std::int64_t inside = 500;
    const auto converted = converter.convert(chunkOf(samples, {inputStart + inside}), kRate);
    const auto produced = static_cast<std::int64_t>(converted.audioRawData.size() / 2);
    // Where the marked input sample lies in the audio produced for this chunk.
    const double heard = static_cast<double>(outputStart) + inside * kRatio;
    ASSERT_LE(std::abs(converted.markerList[0].audioSamplePos - heard), 1.0) << "chunk " << i;
    ASSERT_LE(std::abs(converted.lipSyncList[0].audioSamplePos - heard), 1.0) << "chunk " << i;
    inputStart += static_cast<std::int64_t>(samples);
    outputStart += produced;
  }
  EXPECT_EQ(outputStart, std::llround(inputStart * kRatio)) << "the unit's length is kept";
  EXPECT_TRUE(failures.empty());
}

TEST_F(StreamRateConverterTest, AnotherRequestStartsFromZero) {
  (void)converter.convert(chunkOf(1021, {}), 22050);
  const auto other = converter.convert(chunkOf(1021, {10}, "other"), 22050);
  EXPECT_EQ(other.audioRawData.size() / 2, static_cast<std::size_t>(std::llround(1021 * 48000.0 / 22050)));
  EXPECT_EQ(other.markerList[0].audioSamplePos, 22);
}

TEST_F(StreamRateConverterTest, ChunksAt48000HzPassUnchanged) {
  const auto chunk = chunkOf(1001, {7});
  EXPECT_EQ(converter.convert(chunk, 48000), chunk);
}

TEST_F(StreamRateConverterTest, AFailedResamplingGivesSilenceOfTheRightLengthAndLaterChunksKeepTheirPlace) {
  StreamRateConverter failing{[](const Bytes&, int, int) -> Bytes { throw std::runtime_error("missing"); },
                              [this](const std::string& m) { failures.push_back(m); }};
  const auto silent = failing.convert(chunkOf(22050, {}), 22050);
  EXPECT_EQ(silent.audioRawData, Bytes(96000, 0));
  EXPECT_EQ(failures, std::vector<std::string>{"missing"});

  const auto invalid = converter.convert(chunkOf(100, {}), 0);
  EXPECT_TRUE(invalid.audioRawData.empty()) << "no rate, no audio; and no division by zero";
  EXPECT_EQ(failures.size(), 2u);
}

#ifdef TAVRIN_RESAMPLER
// Through the real resampler library: a streamed sine keeps its length to the sample.
TEST(StreamRateConverterLibraryTest, TheRealResamplerKeepsTheUnitsLengthOverManyChunks) {
  AudioDataConverter::Session audio = AudioDataConverter(TAVRIN_RESAMPLER).openSession();
  StreamRateConverter converter{
      [&](const Bytes& pcm, int from, int to) { return audio.resamplingRawData(pcm, from, to); },
      [](const std::string& m) { FAIL() << m; }};
  std::int64_t input = 0;
  std::int64_t output = 0;
  for (int i = 0; i < 60; ++i) {
    const std::size_t samples = 2000 + static_cast<std::size_t>(i * 37 % 211);
    MorvekSynthesisData chunk{"t", Bytes(samples * 2), {}, {}};
    for (std::size_t s = 0; s < samples; ++s) {
      const auto value = static_cast<std::int16_t>(
          std::lround(8000 * std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(input + s) / 22050)));
      chunk.audioRawData[2 * s] = static_cast<std::uint8_t>(value & 0xFF);
      chunk.audioRawData[2 * s + 1] = static_cast<std::uint8_t>((static_cast<std::uint16_t>(value) >> 8) & 0xFF);
    }
    input += static_cast<std::int64_t>(samples);
    output += static_cast<std::int64_t>(converter.convert(chunk, 22050).audioRawData.size() / 2);
    ASSERT_EQ(output, std::llround(input * 48000.0 / 22050)) << "chunk " << i;
  }
}
#endif

}  // namespace
}  // namespace tavrin
