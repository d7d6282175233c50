#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace standin::test {

// Measurements of synthesised speech for the property tests.
struct SpeechMeasure {
  // Median F0 in Hz over [from, to) by normalised autocorrelation of 30 ms frames; 0 if unvoiced.
  static double medianF0(std::span<const int16_t> pcm, int sampleRate, size_t from, size_t to);
  static double rms(std::span<const int16_t> pcm, size_t from, size_t to);
  // Length in samples of the longest run of samples whose magnitude stays at or below `threshold`.
  static size_t longestQuiet(std::span<const int16_t> pcm, size_t from, size_t to, int threshold);
  // First sample at or after `from` where the signal's 2 ms envelope exceeds `threshold`.
  static size_t onset(std::span<const int16_t> pcm, size_t from, int threshold);
  // Samples that are not part of a quiet run longer than 20 ms: the speech itself.
  static size_t voicedLength(std::span<const int16_t> pcm, int sampleRate);
  static void writeWav(const std::filesystem::path& path, std::span<const int16_t> pcm, int sampleRate);
};

}  // namespace standin::test
