#include "audio/audio_data_converter.h"

#include <algorithm>
#include <cmath>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "audio/internal/resampler_library.h"
#include "audio/wave_header.h"

namespace tavrin {

std::optional<std::vector<uint8_t>> AudioDataConverter::rawToWave(const std::vector<uint8_t>& raw, uint32_t sampleRate,
                                                                  int formatCode, std::string* error) {
  const size_t dataLength = raw.size() & ~size_t{1};
  if (dataLength > UINT32_MAX) {
    if (error) *error = "Audio data too long for a WAV file.";
    return std::nullopt;
  }
  const auto header = WaveHeader::create(formatCode, sampleRate, static_cast<uint32_t>(dataLength), error);
  if (!header) return std::nullopt;
  std::vector<uint8_t> wave = header->getWaveHeader();
  wave.insert(wave.end(), raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(dataLength));
  return wave;
}

std::vector<double> AudioDataConverter::toSamples(const uint8_t* bytes, size_t size) {
  std::vector<double> samples(size / 2);
  toSamples(bytes, size, samples.data());
  return samples;
}

void AudioDataConverter::toSamples(const uint8_t* bytes, size_t size, double* samples) {
  const size_t count = size / 2;
  size_t done = 0;
#if defined(__SSE2__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  // Four samples at a time. Each 16-bit value over 32768 is exact in a double and lies within
  // [-1, 1), and multiplying by 2^-15 is the same division: the values are those of one by one.
  const __m128d scale = _mm_set1_pd(1.0 / 32768.0);
  for (; done + 4 <= count; done += 4) {
    const __m128i four = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes + 2 * done));
    const __m128i wide = _mm_srai_epi32(_mm_unpacklo_epi16(four, four), 16);
    _mm_storeu_pd(samples + done, _mm_mul_pd(_mm_cvtepi32_pd(wide), scale));
    _mm_storeu_pd(samples + done + 2, _mm_mul_pd(_mm_cvtepi32_pd(_mm_shuffle_epi32(wide, 0xEE)), scale));
  }
#endif
  for (size_t i = done; i < count; ++i) {
    const auto value = static_cast<int16_t>(static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
    samples[i] = std::clamp(value / 32768.0, -1.0, 1.0);
  }
}

std::vector<uint8_t> AudioDataConverter::toBytes(const double* samples, size_t count) {
  std::vector<uint8_t> bytes(count * 2);
  toBytes(samples, count, bytes.data());
  return bytes;
}

namespace {

// Adding and taking away 1.5 × 2^52 rounds to the nearest integer, halves to even, without a call
// or a branch; the remainder (exact) then finds the halves, which go away from zero.
constexpr double kRoundingShift = 6755399441055744.0;

void toBytesOneByOne(const double* samples, size_t count, uint8_t* bytes) {
  for (size_t i = 0; i < count; ++i) {
    const double scaled = std::clamp(samples[i] * 32768.0, -32768.0, 32767.0);
    const double nearest = (scaled + kRoundingShift) - kRoundingShift;
    const double rest = scaled - nearest;
    const double rounded =
        nearest + static_cast<double>(rest == 0.5 && scaled > 0.0) - static_cast<double>(rest == -0.5 && scaled < 0.0);
    const auto value = static_cast<uint16_t>(static_cast<int16_t>(static_cast<int32_t>(rounded)));
    bytes[2 * i] = static_cast<uint8_t>(value & 0xFF);
    bytes[2 * i + 1] = static_cast<uint8_t>(value >> 8);
  }
}

}  // namespace

void AudioDataConverter::toBytes(const double* samples, size_t count, uint8_t* bytes) {
  size_t done = 0;
#if defined(__SSE2__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  // Two samples per instruction: a block of speech at 48000 Hz has hundreds of thousands of samples.
  // After the clamp, adding the largest double below one half with the sample's sign and cutting
  // off the fraction gives what one by one gives: a half sums to the next integer (the sum rounds
  // up to it), anything below a half stays under it. Little-endian 16-bit integers are the file's
  // bytes.
  const __m128d scale = _mm_set1_pd(32768.0);
  const __m128d lowest = _mm_set1_pd(-32768.0);
  const __m128d highest = _mm_set1_pd(32767.0);
  const __m128d signBit = _mm_set1_pd(-0.0);
  const __m128d belowHalf = _mm_set1_pd(0.49999999999999994);
  const auto round = [&](__m128d value) {
    const __m128d scaled = _mm_min_pd(_mm_max_pd(_mm_mul_pd(value, scale), lowest), highest);
    const __m128d towardTheSign = _mm_or_pd(_mm_and_pd(scaled, signBit), belowHalf);
    return _mm_cvttpd_epi32(_mm_add_pd(scaled, towardTheSign));
  };
  for (; done + 4 <= count; done += 4) {
    const __m128i four =
        _mm_unpacklo_epi64(round(_mm_loadu_pd(samples + done)), round(_mm_loadu_pd(samples + done + 2)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(bytes + 2 * done), _mm_packs_epi32(four, four));
  }
#endif
  toBytesOneByOne(samples + done, count - done, bytes + 2 * done);
}

std::vector<uint8_t> AudioDataConverter::resamplingRawData(const std::vector<uint8_t>& pcm, int32_t inRate,
                                                           int32_t outRate) const {
  return openSession().resamplingRawData(pcm, inRate, outRate);
}

AudioDataConverter::Session::Session(std::filesystem::path resamplerLibraryPath)
    : resamplerLibraryPath_(std::move(resamplerLibraryPath)) {}
AudioDataConverter::Session::~Session() = default;
AudioDataConverter::Session::Session(Session&&) noexcept = default;
AudioDataConverter::Session& AudioDataConverter::Session::operator=(Session&&) noexcept = default;

std::vector<uint8_t> AudioDataConverter::Session::resamplingRawData(const std::vector<uint8_t>& pcm, int32_t inRate,
                                                                    int32_t outRate) {
  const std::span<const double> samples = resampledSamples(pcm, inRate, outRate);
  return toBytes(samples.data(), samples.size());
}

std::span<const double> AudioDataConverter::Session::resampledSamples(const std::vector<uint8_t>& pcm, int32_t inRate,
                                                                      int32_t outRate) {
  if (!library_) library_ = std::make_unique<ResamplerLibrary>(resamplerLibraryPath_);
  const ResamplerLibrary& library = *library_;
  if (inRate <= 0 || outRate <= 0) return {};

  // Buffers of a very long input are not held on to beyond the next call.
  constexpr size_t kKeptSamples = size_t{1} << 22;
  if (input_.capacity() > kKeptSamples) std::vector<double>().swap(input_);
  if (output_.capacity() > kKeptSamples) std::vector<double>().swap(output_);

  const size_t inputLength = pcm.size() / 2;
  try {
    // One second of silence lets the filter flush its tail; it is trimmed off again below. Every
    // value is written: the reused buffers need no clearing first.
    input_.resize(inputLength + static_cast<size_t>(inRate));
    toSamples(pcm.data(), inputLength * 2, input_.data());
    std::fill(input_.begin() + static_cast<std::ptrdiff_t>(inputLength), input_.end(), 0.0);
    const int32_t maxOut = library.getMaxOutLen()(inRate, outRate, static_cast<int32_t>(input_.size()));
    // The library writes the samples it reports; only those are read.
    output_.resize(static_cast<size_t>(std::max(maxOut, 0)));
  } catch (const std::bad_alloc&) {
    return {};
  }
  const int written =
      library.resample()(inRate, outRate, input_.data(), static_cast<int32_t>(input_.size()), output_.data());
  size_t kept = static_cast<size_t>(std::clamp<int64_t>(written, 0, static_cast<int64_t>(output_.size())));

  // Never longer in time than the input.
  const double inputSeconds = static_cast<double>(inputLength) / inRate;
  const auto longest = static_cast<size_t>(std::floor(inputSeconds * outRate + 1e-9));
  kept = std::min(kept, longest);
  return {output_.data(), kept};
}

}  // namespace tavrin
