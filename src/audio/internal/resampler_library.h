#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>

namespace tavrin {

class ResamplerLibraryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The outside resampler library, opened by path. Owns the dlopen handle.
class ResamplerLibrary {
 public:
  using GetMaxOutLen = int32_t (*)(int32_t inRate, int32_t outRate, int32_t inputSamples);
  using Resample = int (*)(int32_t inRate, int32_t outRate, double* input, int32_t inputSamples, double* output);

  // Throws ResamplerLibraryError when the file is missing or lacks one of the two functions.
  explicit ResamplerLibrary(const std::filesystem::path& path);
  ~ResamplerLibrary();
  ResamplerLibrary(const ResamplerLibrary&) = delete;
  ResamplerLibrary& operator=(const ResamplerLibrary&) = delete;

  GetMaxOutLen getMaxOutLen() const { return getMaxOutLen_; }
  Resample resample() const { return resample_; }

 private:
  void* handle_ = nullptr;
  GetMaxOutLen getMaxOutLen_ = nullptr;
  Resample resample_ = nullptr;
};

}  // namespace tavrin
