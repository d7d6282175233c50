/*
 * Gives recorded speech a new length and pitch by adding up short windowed grains of it. The
 * source is marked at peaks about one period apart, then a position moves through the output: at
 * each stop the mark nearest to the matching source point is copied there, and the distance to the
 * next stop sets the pitch. Output length is the sum of the segments' lengths, independent of the
 * source length.
 */
#include "synth/pitch_time_shaper.h"

#include <algorithm>
#include <cmath>

namespace standin {

namespace {

struct Epoch {
  size_t pos;
  bool voiced;
};

// Each next mark is the highest sample between 0.75 and 1.25 periods after the last one. With a
// period of 100 and a mark at 100, samples 175 to 225 are searched, so the marks can follow a
// drifting pitch.
std::vector<Epoch> findEpochs(std::span<const int16_t> x, int period) {
  std::vector<Epoch> epochs;
  if (x.empty()) return epochs;
  const size_t p = static_cast<size_t>(period);
  auto peak = [&](size_t from, size_t to) {
    to = std::min(to, x.size());
    size_t best = from;
    for (size_t i = from; i < to; ++i) {
      if (x[i] > x[best]) best = i;
    }
    return best;
  };
  size_t a = peak(0, p);
  while (a < x.size()) {
    // Voiced when the period before the mark repeats in the period after it.
    double xy = 0, xx = 0, yy = 0;
    // Marks without a full period on either side leave the sums at 0 and so count as unvoiced.
    if (a >= p && a + p <= x.size()) {
      for (size_t i = 0; i < p; ++i) {
        const double u = x[a - p + i], v = x[a + i];
        xy += u * v;
        xx += u * u;
        yy += v * v;
      }
    }
    const double energy = std::sqrt((xx + yy) / (2.0 * static_cast<double>(p)));
    // The tests for positive energy come first to keep the division from being by zero. Similar
    // shape alone is not enough: the RMS level must also exceed 150 sample units, so faint
    // periodic noise stays unvoiced.
    const bool voiced = xx > 0 && yy > 0 && xy / std::sqrt(xx * yy) > 0.5 && energy > 150.0;
    epochs.push_back({a, voiced});
    const size_t from = a + p * 3 / 4;
    if (from >= x.size()) break;
    a = peak(from, a + p * 5 / 4 + 1);
  }
  return epochs;
}

}  // namespace

// Estimates the period in samples by autocorrelation, for pitches of about 60 to 450 Hz; at 48000
// Hz that is a lag of 106 to 800. Returns 0 when the source is too short, silent or not periodic
// enough.
int PitchTimeShaper::sourcePeriod(std::span<const int16_t> x, int sampleRate) {
  const int minLag = sampleRate / 450, maxLag = sampleRate / 60;
  if (x.size() < static_cast<size_t>(maxLag) * 3) return 0;
  // The loudest window of the source, where the voice is clearest.
  const size_t window = std::min<size_t>(4096, x.size() - static_cast<size_t>(maxLag));
  size_t start = 0;
  double bestEnergy = -1;
  // Windows overlap by half and leave maxLag samples behind them, so the correlation below can
  // read x[i + lag] without passing the end.
  for (size_t s = 0; s + window + static_cast<size_t>(maxLag) <= x.size(); s += window / 2) {
    double e = 0;
    for (size_t i = s; i < s + window; i += 4) e += double(x[i]) * x[i];
    if (e > bestEnergy) {
      bestEnergy = e;
      start = s;
    }
  }
  int bestLag = 0;
  double best = 0;
  std::vector<double> r(static_cast<size_t>(maxLag) + 1, 0.0);
  double r0 = 0;
  for (size_t i = start; i < start + window; ++i) r0 += double(x[i]) * x[i];
  if (r0 <= 0) return 0;
  for (int lag = minLag; lag <= maxLag; ++lag) {
    double acc = 0;
    for (size_t i = start; i < start + window; ++i) acc += double(x[i]) * x[i + static_cast<size_t>(lag)];
    r[static_cast<size_t>(lag)] = acc / r0;
  }
  // The first strong peak, so that a multiple of the period is not taken for it.
  double globalMax = 0;
  for (int lag = minLag; lag <= maxLag; ++lag) globalMax = std::max(globalMax, r[static_cast<size_t>(lag)]);
  for (int lag = minLag + 1; lag < maxLag; ++lag) {
    const double v = r[static_cast<size_t>(lag)];
    // If lag 200 scores 0.90 and its double 400 scores 0.95, the threshold is about 0.81 and 200
    // is taken. The loop leaves out both end lags so that each candidate has two computed
    // neighbours.
    if (v >= 0.85 * globalMax && v >= r[static_cast<size_t>(lag) - 1] && v >= r[static_cast<size_t>(lag) + 1]) {
      bestLag = lag;
      best = v;
      break;
    }
  }
  return best > 0.2 ? bestLag : 0;
}

std::vector<float> PitchTimeShaper::shape(std::span<const int16_t> x, std::span<const ShaperSegment> segments,
                                          int sampleRate, int sourcePeriod) {
  size_t total = 0;
  for (const auto& s : segments) total += s.outLength;
  std::vector<float> out(total, 0.0f);
  if (total == 0) return out;
  int period = sourcePeriod > 0 ? sourcePeriod : PitchTimeShaper::sourcePeriod(x, sampleRate);
  if (period == 0) period = sampleRate / 200;
  const size_t p = static_cast<size_t>(period);
  const auto epochs = findEpochs(x, period);
  // A raised cosine two periods wide: zero at both ends, one at the centre. Copies placed one
  // period apart add up to a constant level.
  std::vector<float> window(2 * p + 1);
  for (size_t i = 0; i <= 2 * p; ++i) {
    window[i] =
        static_cast<float>(0.5 - 0.5 * std::cos(2.0 * M_PI * static_cast<double>(i) / static_cast<double>(2 * p)));
  }
  const double smoothing = 0.012 * sampleRate;  // F0 glides into a new mora over 12 ms

  size_t seg = 0, segStart = 0;
  double t = 0;
  while (t < static_cast<double>(total)) {
    // Moves past finished segments, zero-length ones included, but never past the last.
    while (seg + 1 < segments.size() && t >= static_cast<double>(segStart + segments[seg].outLength)) {
      segStart += segments[seg].outLength;
      ++seg;
    }
    const ShaperSegment& s = segments[seg];
    const double rel = s.outLength > 0 ? (t - static_cast<double>(segStart)) / static_cast<double>(s.outLength) : 0.0;
    // No source material means silence: the output stays at zero, and time must still advance.
    if (s.srcEnd <= s.srcBegin || epochs.empty()) {
      t += static_cast<double>(p);
      continue;
    }
    const double src = static_cast<double>(s.srcBegin) + rel * static_cast<double>(s.srcEnd - s.srcBegin);
    auto it = std::lower_bound(epochs.begin(), epochs.end(), src,
                               [](const Epoch& e, double v) { return static_cast<double>(e.pos) < v; });
    // Picks the nearer of the two marks around the source point, or the last mark when the point
    // lies beyond them all.
    if (it == epochs.end() ||
        (it != epochs.begin() && src - static_cast<double>((it - 1)->pos) < static_cast<double>(it->pos) - src)) {
      --it;
    }
    const Epoch& e = *it;
    const bool whisper = e.pos >= s.whisperFrom;
    const bool voiced = e.voiced && !whisper;
    double f0 = s.f0Start + rel * (s.f0End - s.f0Start);
    const double intoSegment = t - static_cast<double>(segStart);
    // At 48000 Hz the glide covers 576 samples. Going from 100 to 120 Hz, sample 288 gets 110 Hz.
    if (seg > 0 && intoSegment < smoothing) {
      const double prev = segments[seg - 1].f0End;
      f0 = prev + (f0 - prev) * (intoSegment / smoothing);
    }
    // The floor of 20 Hz avoids a division by zero, and the lower limit of 2 samples keeps the
    // loop moving. Unvoiced and whispered grains keep the source's own spacing.
    const double step = voiced ? std::clamp(sampleRate / std::max(f0, 20.0), 2.0, 4.0 * p) : static_cast<double>(p);
    // Grains closer than a period overlap more and would grow louder. An octave up halves the
    // step, so each grain is halved as well; wider spacing is not boosted.
    const double scale =
        s.gain * (voiced ? std::min(1.0, step / static_cast<double>(p)) : 1.0) * (whisper ? 0.12 : 1.0);
    const long centre = std::lround(t);
    for (size_t k = 0; k <= 2 * p; ++k) {
      const long o = centre - static_cast<long>(p) + static_cast<long>(k);
      const long si = static_cast<long>(e.pos) - static_cast<long>(p) + static_cast<long>(k);
      // Parts of a grain outside the source or the output are dropped, which happens near both
      // ends.
      if (o < 0 || o >= static_cast<long>(total) || si < 0 || si >= static_cast<long>(x.size())) continue;
      out[static_cast<size_t>(o)] +=
          static_cast<float>(scale) * window[k] * static_cast<float>(x[static_cast<size_t>(si)]);
    }
    t += step;
  }
  return out;
}

}  // namespace standin
