#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace standin {

// What one stretch of the source (one mora) becomes in the output.
struct ShaperSegment {
  size_t srcBegin = 0;  // source samples [srcBegin, srcEnd); empty: silence of outLength
  size_t srcEnd = 0;
  size_t outLength = 0;  // samples in the output
  double f0Start = 100;  // target F0 in Hz at the segment's start and end (linear in between)
  double f0End = 100;
  double gain = 1.0;              // linear
  size_t whisperFrom = SIZE_MAX;  // source sample from which the segment is devoiced
  bool operator==(const ShaperSegment&) const = default;
};

// Pitch-synchronous overlap-add over a flat-pitched source: every segment is stretched to its
// output length and given its F0 contour and gain. Voiced grains are placed one target period
// apart; unvoiced ones keep the source's spacing, so noise does not turn into a buzz.
class PitchTimeShaper {
 public:
  // `sourcePeriod`: the source's pitch period in samples when known; 0 searches the source.
  static std::vector<float> shape(std::span<const int16_t> source, std::span<const ShaperSegment> segments,
                                  int sampleRate, int sourcePeriod = 0);
  // The source's pitch period in samples, by autocorrelation (0 when none is found).
  static int sourcePeriod(std::span<const int16_t> source, int sampleRate);
};

}  // namespace standin
