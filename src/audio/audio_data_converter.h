#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tavrin {

class ResamplerLibrary;

// Stateless helpers for the engine's signed 16-bit little-endian mono PCM.
class AudioDataConverter {
 public:
  explicit AudioDataConverter(std::filesystem::path resamplerLibraryPath = {})
      : resamplerLibraryPath_(std::move(resamplerLibraryPath)) {}

  // Header + raw bytes. Refuses any format but PCM (code 1) with a message in `error`.
  // A trailing odd byte is half a sample and is left out so the file stays well-formed.
  static std::optional<std::vector<uint8_t>> rawToWave(const std::vector<uint8_t>& raw, uint32_t sampleRate,
                                                       int formatCode, std::string* error = nullptr);

  // Resamples many chunks with the resampler library opened once: at the first call that
  // succeeds in opening it, kept until the session goes. A library that cannot be opened is tried
  // again at the next call. One thread at a time.
  class Session {
   public:
    explicit Session(std::filesystem::path resamplerLibraryPath);
    ~Session();
    Session(Session&&) noexcept;
    Session& operator=(Session&&) noexcept;

    // As AudioDataConverter::resamplingRawData.
    std::vector<uint8_t> resamplingRawData(const std::vector<uint8_t>& pcm, int32_t inRate, int32_t outRate);
    // The same conversion as samples, before they become bytes (toBytes); they stay in the
    // session's buffer and are valid until its next call.
    std::span<const double> resampledSamples(const std::vector<uint8_t>& pcm, int32_t inRate, int32_t outRate);

   private:
    std::filesystem::path resamplerLibraryPath_;
    std::unique_ptr<ResamplerLibrary> library_;
    // Kept between calls: fresh buffers of this size cost more in page faults than the resampling.
    std::vector<double> input_;
    std::vector<double> output_;
  };

  // PCM at `outRate`, never longer in time than the input. Opens the resampler library on every
  // call (a Session opens it once for many); throws ResamplerLibraryError when it is missing or
  // incomplete. A trailing odd byte is ignored. Returns an empty list when native memory cannot
  // be had.
  std::vector<uint8_t> resamplingRawData(const std::vector<uint8_t>& pcm, int32_t inRate, int32_t outRate) const;
  Session openSession() const { return Session(resamplerLibraryPath_); }

  static std::vector<double> toSamples(const uint8_t* bytes, size_t size);
  // Into `samples`, which holds size / 2 values.
  static void toSamples(const uint8_t* bytes, size_t size, double* samples);
  static std::vector<uint8_t> toBytes(const double* samples, size_t count);
  // Into `bytes`, which has room for count * 2 values.
  static void toBytes(const double* samples, size_t count, uint8_t* bytes);

 private:
  std::filesystem::path resamplerLibraryPath_;
};

}  // namespace tavrin
