#include "speech_measure.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace standin::test {

double SpeechMeasure::medianF0(std::span<const int16_t> pcm, int sr, size_t from, size_t to) {
  to = std::min(to, pcm.size());
  const size_t frame = static_cast<size_t>(sr) * 30 / 1000;
  const size_t hop = static_cast<size_t>(sr) * 5 / 1000;
  const size_t minLag = static_cast<size_t>(sr) / 500, maxLag = static_cast<size_t>(sr) / 50;
  std::vector<double> f0s;
  for (size_t s = from; s + frame + maxLag <= to; s += hop) {
    double e0 = 0;
    for (size_t i = 0; i < frame; ++i) e0 += double(pcm[s + i]) * pcm[s + i];
    if (e0 / frame < 200.0 * 200.0) continue;
    std::vector<double> r(maxLag + 2, 0.0);
    for (size_t lag = minLag; lag <= maxLag + 1; ++lag) {
      double xy = 0, yy = 0;
      for (size_t i = 0; i < frame; ++i) {
        xy += double(pcm[s + i]) * pcm[s + i + lag];
        yy += double(pcm[s + i + lag]) * pcm[s + i + lag];
      }
      r[lag] = yy > 0 ? xy / std::sqrt(e0 * yy) : 0;
    }
    double best = 0;
    for (size_t lag = minLag; lag <= maxLag; ++lag) best = std::max(best, r[lag]);
    if (best < 0.6) continue;
    // The first peak close to the best, so that twice the period is not taken for it.
    for (size_t lag = minLag + 1; lag <= maxLag; ++lag) {
      if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
        const double a = r[lag - 1], b = r[lag], c = r[lag + 1];
        const double denom = a - 2 * b + c;
        const double shift = denom != 0 ? 0.5 * (a - c) / denom : 0;
        f0s.push_back(sr / (static_cast<double>(lag) + shift));
        break;
      }
    }
  }
  if (f0s.empty()) return 0;
  std::nth_element(f0s.begin(), f0s.begin() + static_cast<long>(f0s.size() / 2), f0s.end());
  return f0s[f0s.size() / 2];
}

double SpeechMeasure::rms(std::span<const int16_t> pcm, size_t from, size_t to) {
  to = std::min(to, pcm.size());
  if (to <= from) return 0;
  double e = 0;
  for (size_t i = from; i < to; ++i) e += double(pcm[i]) * pcm[i];
  return std::sqrt(e / static_cast<double>(to - from));
}

size_t SpeechMeasure::longestQuiet(std::span<const int16_t> pcm, size_t from, size_t to, int threshold) {
  to = std::min(to, pcm.size());
  size_t best = 0, run = 0;
  for (size_t i = from; i < to; ++i) {
    if (std::abs(pcm[i]) <= threshold) {
      best = std::max(best, ++run);
    } else {
      run = 0;
    }
  }
  return best;
}

size_t SpeechMeasure::onset(std::span<const int16_t> pcm, size_t from, int threshold) {
  for (size_t i = from; i < pcm.size(); ++i) {
    if (std::abs(pcm[i]) > threshold) return i;
  }
  return pcm.size();
}

size_t SpeechMeasure::voicedLength(std::span<const int16_t> pcm, int sr) {
  const size_t minQuiet = static_cast<size_t>(sr) / 50;
  size_t quiet = 0, run = 0;
  for (size_t i = 0; i <= pcm.size(); ++i) {
    if (i < pcm.size() && std::abs(pcm[i]) <= 8) {
      ++run;
    } else {
      if (run > minQuiet) quiet += run;
      run = 0;
    }
  }
  return pcm.size() - quiet;
}

void SpeechMeasure::writeWav(const std::filesystem::path& path, std::span<const int16_t> pcm, int sr) {
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.put(char(v)).put(char(v >> 8)).put(char(v >> 16)).put(char(v >> 24)); };
  auto u16 = [&](uint16_t v) { out.put(char(v)).put(char(v >> 8)); };
  const uint32_t bytes = static_cast<uint32_t>(pcm.size() * 2);
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<uint32_t>(sr));
  u32(static_cast<uint32_t>(sr) * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (int16_t s : pcm) u16(static_cast<uint16_t>(s));
}

}  // namespace standin::test
