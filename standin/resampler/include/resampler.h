#pragma once

#include <stdint.h>

// C interface of the resampler library. Samples are mono doubles in -1.0 … 1.0.
#ifdef __cplusplus
extern "C" {
#endif

// Room, in samples, that resampling `inputCount` samples from `inputRate` to `outputRate` can
// need. 0 for arguments that cannot be resampled (rates not above 0, a negative count).
__attribute__((visibility("default"))) int32_t get_max_out_len(int32_t inputRate, int32_t outputRate,
                                                               int32_t inputCount);

// Resamples `inputCount` samples into `output`, which has room for get_max_out_len(...) samples.
// High quality, no added delay: output sample n lies at time n / outputRate like input sample
// n / inputRate. Returns the number of samples written; 0 when the arguments are unusable or the
// conversion failed.
__attribute__((visibility("default"))) int resampling_16bit_pcm(int32_t inputRate, int32_t outputRate,
                                                                const double* input, int32_t inputCount,
                                                                double* output);

#ifdef __cplusplus
}
#endif
