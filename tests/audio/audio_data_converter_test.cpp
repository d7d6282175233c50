#include "audio/audio_data_converter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "audio/internal/resampler_library.h"

namespace tavrin {
namespace {

TEST(AudioDataConverterTest, SamplesToBytesLimitsAndRounds) {
  struct Case {
    double sample;
    uint8_t low, high;
  } cases[] = {
      {1.0, 0xFF, 0x7F}, {-1.0, 0x00, 0x80}, {0.5, 0x00, 0x40},         {-1.0000001, 0x00, 0x80},
      {2.0, 0xFF, 0x7F}, {0.0, 0x00, 0x00},  {1.5 / 32768, 0x02, 0x00}, {-1.5 / 32768, 0xFE, 0xFF},
  };
  for (const auto& c : cases) {
    const auto bytes = AudioDataConverter::toBytes(&c.sample, 1);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{c.low, c.high})) << c.sample;
  }
}

// Halves go away from zero and everything else to the nearest step, also right beside a half and at
// the limits, as std::round and the clamp give it.
TEST(AudioDataConverterTest, SamplesToBytesRoundsAsTheNearestIntegerAwayFromZero) {
  std::vector<double> samples;
  for (int step = -32770; step <= 32770; step += 7) {
    for (const double offset : {0.0, 0.25, 0.5, 0.75}) {
      const double value = (step + offset) / 32768.0;
      samples.insert(samples.end(), {value, std::nextafter(value, -2.0), std::nextafter(value, 2.0), -value});
    }
  }
  samples.insert(samples.end(), {0.49999999999999994 / 32768, -0.49999999999999994 / 32768, 5e-324, -5e-324});
  const auto bytes = AudioDataConverter::toBytes(samples.data(), samples.size());
  ASSERT_EQ(bytes.size(), samples.size() * 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    const auto expected = static_cast<int16_t>(std::clamp(std::round(samples[i] * 32768.0), -32768.0, 32767.0));
    const auto actual = static_cast<int16_t>(static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
    ASSERT_EQ(actual, expected) << "sample " << samples[i] * 32768.0;
  }
}

// The rounding several samples at a time against std::round: every half step of the 16-bit range
// and the doubles right beside it, and random samples in and a little beyond the range.
TEST(AudioDataConverterTest, SamplesToBytesMatchStdRoundOnEveryHalfStep) {
  std::vector<double> samples;
  for (int step = -32770; step <= 32769; ++step) {
    const double half = (step + 0.5) / 32768.0;
    samples.insert(samples.end(), {half, std::nextafter(half, -2.0), std::nextafter(half, 2.0)});
  }
  std::mt19937_64 random(65);
  std::uniform_real_distribution<double> anywhere(-1.01, 1.01);
  for (int i = 0; i < 100000; ++i) samples.push_back(anywhere(random));
  const auto bytes = AudioDataConverter::toBytes(samples.data(), samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    const auto expected = static_cast<int16_t>(std::clamp(std::round(samples[i] * 32768.0), -32768.0, 32767.0));
    const auto actual = static_cast<int16_t>(static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
    ASSERT_EQ(actual, expected) << "sample " << samples[i] * 32768.0;
  }
}

// Samples are converted several at a time where the machine can: every sample gets the bytes it
// gets alone, whatever its place and however many samples follow it.
TEST(AudioDataConverterTest, SamplesToBytesAlikeInEveryPlace) {
  const std::vector<double> values{0.5 / 32768, -0.5 / 32768, 1.0, -1.0, 2.0, -2.0, 0.3, -0.7, 1.5 / 32768, -0.0, 0.25};
  for (size_t count = 0; count <= values.size(); ++count) {
    std::vector<uint8_t> expected;
    for (size_t i = 0; i < count; ++i) {
      const auto one = AudioDataConverter::toBytes(&values[i], 1);
      expected.insert(expected.end(), one.begin(), one.end());
    }
    EXPECT_EQ(AudioDataConverter::toBytes(values.data(), count), expected) << count << " samples";
  }
}

TEST(AudioDataConverterTest, BytesToSamples) {
  const std::vector<uint8_t> bytes = {0x00, 0x80, 0xFF, 0x7F, 0x00, 0x00, 0x01};
  const auto samples = AudioDataConverter::toSamples(bytes.data(), bytes.size());
  ASSERT_EQ(samples.size(), 3u);  // the odd last byte is not a sample
  EXPECT_EQ(samples[0], -1.0);
  EXPECT_EQ(samples[1], 32767.0 / 32768.0);
  EXPECT_EQ(samples[2], 0.0);
}

// Every 16-bit value, in every place of a run (whatever the run's length, each sample is the value
// over 32768), then back to the same bytes.
TEST(AudioDataConverterTest, BytesToSamplesExactForEveryValueAndBack) {
  std::vector<uint8_t> bytes;
  for (int value = -32768; value <= 32767; ++value) {
    const auto word = static_cast<uint16_t>(static_cast<int16_t>(value));
    bytes.push_back(static_cast<uint8_t>(word & 0xFF));
    bytes.push_back(static_cast<uint8_t>(word >> 8));
  }
  for (const size_t skip : {0u, 2u, 6u}) {
    const auto samples = AudioDataConverter::toSamples(bytes.data() + skip, bytes.size() - skip - skip / 2);
    ASSERT_EQ(samples.size(), (bytes.size() - skip - skip / 2) / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
      ASSERT_EQ(samples[i], static_cast<double>(static_cast<int>(i + skip / 2) - 32768) / 32768.0) << i;
    }
    const std::vector<uint8_t> back = AudioDataConverter::toBytes(samples.data(), samples.size());
    EXPECT_TRUE(std::equal(back.begin(), back.end(), bytes.begin() + static_cast<std::ptrdiff_t>(skip)));
  }
}

TEST(AudioDataConverterTest, MissingLibraryIsAnErrorNamingThePath) {
  const AudioDataConverter converter("/nonexistent/libresampler.so");
  try {
    converter.resamplingRawData({0, 0}, 24000, 48000);
    FAIL();
  } catch (const ResamplerLibraryError& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/libresampler.so"), std::string::npos);
  }
}

// The fake writes more samples than the input lasts; the result must never be longer.
TEST(AudioDataConverterTest, TrimsToTheInputsLengthInTime) {
  const AudioDataConverter converter(TAVRIN_FAKE_RESAMPLER);
  struct Case {
    int32_t inRate, outRate;
    size_t inputBytes, expectedBytes;
  } cases[] = {
      {24000, 48000, 48000, 96000}, {48000, 48000, 1000, 1000}, {22050, 48000, 4410, 9600},
      {48000, 22050, 9600, 4410},   {24000, 48000, 0, 0},       {24000, 48000, 7, 12},
  };
  for (const auto& c : cases) {
    const std::vector<uint8_t> pcm(c.inputBytes, 0x10);
    EXPECT_EQ(converter.resamplingRawData(pcm, c.inRate, c.outRate).size(), c.expectedBytes)
        << c.inRate << "->" << c.outRate << " " << c.inputBytes;
  }
}

// A session opens the library once for many chunks; each chunk must still come out exactly as a
// call of its own would give it, and a missing library must fail every chunk, not just the first.
TEST(AudioDataConverterTest, ASessionResamplesEachChunkAsACallOfItsOwn) {
#ifdef TAVRIN_RESAMPLER
  const AudioDataConverter converter(TAVRIN_RESAMPLER);
#else
  const AudioDataConverter converter(TAVRIN_FAKE_RESAMPLER);
#endif
  AudioDataConverter::Session session = converter.openSession();
  for (size_t bytes : {4410u, 7u, 0u, 9600u}) {
    std::vector<uint8_t> pcm(bytes);
    for (size_t i = 0; i < bytes; ++i) pcm[i] = static_cast<uint8_t>(i * 31 + 5);
    EXPECT_EQ(session.resamplingRawData(pcm, 22050, 48000), converter.resamplingRawData(pcm, 22050, 48000)) << bytes;
  }

  AudioDataConverter::Session missing = AudioDataConverter("/nonexistent/libresampler.so").openSession();
  EXPECT_THROW(missing.resamplingRawData({0, 0}, 24000, 48000), ResamplerLibraryError);
  EXPECT_THROW(missing.resamplingRawData({0, 0}, 24000, 48000), ResamplerLibraryError);
}

#ifdef TAVRIN_RESAMPLER
std::vector<uint8_t> sine(double frequency, int rate, int samples) {
  std::vector<double> values(static_cast<size_t>(samples));
  for (int i = 0; i < samples; ++i) values[i] = 0.5 * std::sin(2 * std::numbers::pi * frequency * i / rate);
  return AudioDataConverter::toBytes(values.data(), values.size());
}

double zeroCrossingFrequency(const std::vector<double>& s, int rate, size_t from, size_t to) {
  int crossings = 0;
  for (size_t i = from + 1; i < to; ++i) {
    if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
  }
  return crossings / 2.0 / (static_cast<double>(to - from) / rate);
}

TEST(AudioDataConverterTest, RealResamplerKeepsFrequencyAndLength) {
  const AudioDataConverter converter(TAVRIN_RESAMPLER);
  const int seconds = 2;
  const auto input = sine(440.0, 22050, 22050 * seconds);
  const auto output = converter.resamplingRawData(input, 22050, 48000);
  const auto samples = AudioDataConverter::toSamples(output.data(), output.size());
  EXPECT_NEAR(static_cast<double>(samples.size()), 48000.0 * seconds, 1.0 * seconds);
  EXPECT_NEAR(zeroCrossingFrequency(samples, 48000, 4800, samples.size() - 4800), 440.0, 1.0);
}
#endif

}  // namespace
}  // namespace tavrin
