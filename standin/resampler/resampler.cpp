#include "resampler.h"

#include <algorithm>
#include <cstring>

#include <soxr.h>

namespace {

bool usable(int32_t inputRate, int32_t outputRate, int32_t inputCount) {
  return inputRate > 0 && outputRate > 0 && inputCount >= 0;
}

// Exact length of the converted signal: ceil(count × out / in), in 64 bits so that long inputs at
// high rates cannot overflow.
int64_t outputLength(int32_t inputRate, int32_t outputRate, int32_t inputCount) {
  const int64_t num = static_cast<int64_t>(inputCount) * outputRate;
  return (num + inputRate - 1) / inputRate;
}

}  // namespace

extern "C" int32_t get_max_out_len(int32_t inputRate, int32_t outputRate, int32_t inputCount) {
  if (!usable(inputRate, outputRate, inputCount)) return 0;
  const int64_t n = outputLength(inputRate, outputRate, inputCount) + 1;
  return n > INT32_MAX ? 0 : static_cast<int32_t>(n);
}

extern "C" int resampling_16bit_pcm(int32_t inputRate, int32_t outputRate, const double* input, int32_t inputCount,
                                    double* output) {
  if (!usable(inputRate, outputRate, inputCount) || output == nullptr || (input == nullptr && inputCount > 0)) {
    return 0;
  }
  if (inputCount == 0) return 0;
  const int64_t want = outputLength(inputRate, outputRate, inputCount);
  if (want + 1 > INT32_MAX) return 0;
  if (inputRate == outputRate) {
    std::memcpy(output, input, sizeof(double) * static_cast<size_t>(inputCount));
    return inputCount;
  }
  // One-shot conversion: soxr flushes its filter and aligns the output with the input, so the
  // result carries no added delay.
  const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT64_I, SOXR_FLOAT64_I);
  const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
  size_t done = 0;
  const soxr_error_t error = soxr_oneshot(inputRate, outputRate, 1, input, static_cast<size_t>(inputCount), nullptr,
                                          output, static_cast<size_t>(want), &done, &io, &quality, nullptr);
  if (error != nullptr) return 0;
  return static_cast<int>(std::min<size_t>(done, static_cast<size_t>(want)));
}
