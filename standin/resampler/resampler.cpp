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

// Input samples after the last sound that the filter still reaches, with a wide margin: a tenth of
// a second (the filter's response dies out within about 55 ms at every rate pair).
int32_t filterReach(int32_t inputRate) { return inputRate / 10 + 64; }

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
  // Trailing silence (callers pad with a second of it so that the filter can ring out) is not
  // filtered sample by sample: only the signal and enough of its silence for the filter's reach
  // go through the filter, and the rest of the output is silence of the converted length.
  int32_t signal = inputCount;
  while (signal > 0 && input[signal - 1] == 0.0) --signal;
  const int32_t filtered =
      signal == 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(inputCount, int64_t{signal} + filterReach(inputRate)));
  const int64_t filteredWant = outputLength(inputRate, outputRate, filtered);
  size_t done = 0;
  if (filtered > 0) {
    // One-shot conversion: soxr flushes its filter and aligns the output with the input, so the
    // result carries no added delay.
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT64_I, SOXR_FLOAT64_I);
    // 16-bit quality: the samples come from and go back to 16-bit PCM; in the pass band its error
    // stays far below one step of 16 bits.
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_16_BITQ, 0);
    const soxr_error_t error = soxr_oneshot(inputRate, outputRate, 1, input, static_cast<size_t>(filtered), nullptr,
                                            output, static_cast<size_t>(filteredWant), &done, &io, &quality, nullptr);
    if (error != nullptr) return 0;
  }
  done = std::min<size_t>(done, static_cast<size_t>(filteredWant));
  if (filtered < inputCount) {
    std::fill(output + done, output + want, 0.0);
    done = static_cast<size_t>(want);
  }
  return static_cast<int>(done);
}
