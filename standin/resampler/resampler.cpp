#include "resampler.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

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

// A converter for one pair of rates. Making one designs its filters and allocates its buffers,
// which costs several times the conversion of a block of speech, so converters are kept (below).
class Converter {
 public:
  Converter(int32_t inputRate, int32_t outputRate) : inputRate_(inputRate), outputRate_(outputRate) {
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT64_I, SOXR_FLOAT64_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    soxr_error_t error = nullptr;
    handle_ = soxr_create(inputRate, outputRate, 1, &error, &io, &quality, nullptr);
    if (error != nullptr && handle_ != nullptr) {
      soxr_delete(handle_);
      handle_ = nullptr;
    }
  }
  ~Converter() {
    if (handle_ != nullptr) soxr_delete(handle_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool converts(int32_t inputRate, int32_t outputRate) const {
    return inputRate == inputRate_ && outputRate == outputRate_;
  }
  // Ready for a new signal, as if just made; null when it cannot be used.
  soxr_t fresh() { return handle_ != nullptr && soxr_clear(handle_) == nullptr ? handle_ : nullptr; }

 private:
  int32_t inputRate_;
  int32_t outputRate_;
  soxr_t handle_ = nullptr;
};

// The converters not in use, for every thread of the process: each call takes one for itself and
// gives it back, so a converter is never shared, and one made for a thread that has ended (an
// export run's writing thread) serves the next.
class ConverterPool {
 public:
  std::unique_ptr<Converter> take(int32_t inputRate, int32_t outputRate) {
    {
      const std::lock_guard lock(mutex_);
      const auto kept = std::find_if(idle_.begin(), idle_.end(),
                                     [&](const auto& converter) { return converter->converts(inputRate, outputRate); });
      if (kept != idle_.end()) {
        std::unique_ptr<Converter> converter = std::move(*kept);
        idle_.erase(kept);
        return converter;
      }
    }
    return std::make_unique<Converter>(inputRate, outputRate);
  }

  void give(std::unique_ptr<Converter> converter) {
    const std::lock_guard lock(mutex_);
    // The most recently used first; a few are enough for the rate pairs in use at one time.
    idle_.insert(idle_.begin(), std::move(converter));
    if (idle_.size() > kKept) idle_.pop_back();
  }

 private:
  static constexpr size_t kKept = 8;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Converter>> idle_;
};

ConverterPool& converters() {
  // Never destroyed: a thread may still be converting while the process ends.
  static ConverterPool* const pool = new ConverterPool();
  return *pool;
}

// The whole of `input` with the end of the signal flushed, as soxr_oneshot gives it: the output is
// aligned with the input and carries no added delay. Returns the samples written, or -1.
int64_t convert(int32_t inputRate, int32_t outputRate, const double* input, size_t count, double* output, size_t room) {
  std::unique_ptr<Converter> converter = converters().take(inputRate, outputRate);
  const soxr_t handle = converter->fresh();
  if (handle == nullptr) return -1;
  size_t consumed = 0;
  size_t written = 0;
  while (written < room) {
    const bool flushing = consumed == count;
    size_t taken = 0;
    size_t given = 0;
    const soxr_error_t error =
        soxr_process(handle, flushing ? nullptr : input + consumed, flushing ? 0 : count - consumed, &taken,
                     output + written, room - written, &given);
    if (error != nullptr) return -1;
    consumed += taken;
    written += given;
    if (flushing && given == 0) break;
  }
  converters().give(std::move(converter));
  return static_cast<int64_t>(written);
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
    const int64_t converted =
        convert(inputRate, outputRate, input, static_cast<size_t>(filtered), output, static_cast<size_t>(filteredWant));
    if (converted < 0) return 0;
    done = static_cast<size_t>(converted);
  }
  done = std::min<size_t>(done, static_cast<size_t>(filteredWant));
  if (filtered < inputCount) {
    std::fill(output + done, output + want, 0.0);
    done = static_cast<size_t>(want);
  }
  return static_cast<int>(done);
}
