/* A resampler library for tests: linear interpolation that deliberately reports and writes more
 * output samples than the input's length in time, so callers must trim. */
#include <stdint.h>

int32_t get_max_out_len(int32_t in_rate, int32_t out_rate, int32_t n) {
  return (int32_t)((int64_t)n * out_rate / in_rate) + 64;
}

int resampling_16bit_pcm(int32_t in_rate, int32_t out_rate, double* in, int32_t n, double* out) {
  const int32_t m = get_max_out_len(in_rate, out_rate, n);
  for (int32_t i = 0; i < m; ++i) {
    const double pos = (double)i * in_rate / out_rate;
    const int32_t k = (int32_t)pos;
    const double frac = pos - k;
    const double a = k < n ? in[k] : 0.0;
    const double b = k + 1 < n ? in[k + 1] : 0.0;
    out[i] = a + (b - a) * frac;
  }
  return m;
}
