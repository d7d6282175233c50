#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tavrin {

// Stateless helpers for the engine's signed 16-bit little-endian mono PCM.
class AudioDataConverter {
 public:
  explicit AudioDataConverter(std::filesystem::path resamplerLibraryPath = {})
      : resamplerLibraryPath_(std::move(resamplerLibraryPath)) {}

  // Header + raw bytes. Refuses any format but PCM (code 1) with a message in `error`.
  // A trailing odd byte is half a sample and is left out so the file stays well-formed.
  static std::optional<std::vector<uint8_t>> rawToWave(const std::vector<uint8_t>& raw, uint32_t sampleRate,
                                                       int formatCode, std::string* error = nullptr);

  // PCM at `outRate`, never longer in time than the input. Opens the resampler library on every
  // call; throws ResamplerLibraryError when it is missing or incomplete. A trailing odd byte is
  // ignored. Returns an empty list when native memory cannot be had.
  std::vector<uint8_t> resamplingRawData(const std::vector<uint8_t>& pcm, int32_t inRate, int32_t outRate) const;

  static std::vector<double> toSamples(const uint8_t* bytes, size_t size);
  static std::vector<uint8_t> toBytes(const double* samples, size_t count);

 private:
  std::filesystem::path resamplerLibraryPath_;
};

}  // namespace tavrin
