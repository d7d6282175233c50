// The resampler stand-in, opened by path and looked up by name as the editor does.
#include <dlfcn.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/files/shared_library.h"

namespace {

using MaxOutLen = int32_t (*)(int32_t, int32_t, int32_t);
using Resample = int (*)(int32_t, int32_t, const double*, int32_t, double*);

struct Library {
  Library() {
    handle = tavrin::SharedLibraryFunc::open(RESAMPLER_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    if (handle != nullptr) {
      maxOutLen = reinterpret_cast<MaxOutLen>(dlsym(handle, "get_max_out_len"));
      resample = reinterpret_cast<Resample>(dlsym(handle, "resampling_16bit_pcm"));
    }
  }
  ~Library() {
    if (handle != nullptr) dlclose(handle);
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  void* handle = nullptr;
  MaxOutLen maxOutLen = nullptr;
  Resample resample = nullptr;
};

class ResamplerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(lib.handle, nullptr) << dlerror();
    ASSERT_NE(lib.maxOutLen, nullptr);
    ASSERT_NE(lib.resample, nullptr);
  }

  std::vector<double> run(int inRate, int outRate, const std::vector<double>& in) {
    const int32_t room = lib.maxOutLen(inRate, outRate, static_cast<int32_t>(in.size()));
    std::vector<double> out(static_cast<size_t>(room) + 64, 12345.0);  // guard beyond the room
    const int n = lib.resample(inRate, outRate, in.data(), static_cast<int32_t>(in.size()), out.data());
    EXPECT_LE(n, room) << "wrote more samples than get_max_out_len allowed";
    for (size_t i = static_cast<size_t>(room); i < out.size(); ++i) {
      EXPECT_EQ(out[i], 12345.0) << "wrote past the room at " << i;
      if (out[i] != 12345.0) break;
    }
    out.resize(static_cast<size_t>(std::max(n, 0)));
    return out;
  }

  Library lib;
};

std::vector<double> sine(int rate, double hz, double seconds, double amplitude) {
  std::vector<double> s(static_cast<size_t>(rate * seconds));
  for (size_t i = 0; i < s.size(); ++i) s[i] = amplitude * std::sin(2 * M_PI * hz * double(i) / rate);
  return s;
}

struct RatePair {
  int in;
  int out;
};

class ResamplerRates : public ResamplerTest, public ::testing::WithParamInterface<RatePair> {};

// The signal keeps its frequency, level and timing: compared with the ideal sine at the output
// rate, away from the edges, the error stays tiny (a delay of even one sample would not).
TEST_P(ResamplerRates, KeepsTheSignalWithoutDelay) {
  const auto [inRate, outRate] = GetParam();
  const double hz = 440.0;
  const auto out = run(inRate, outRate, sine(inRate, hz, 0.5, 0.5));
  const int64_t expected = (static_cast<int64_t>(inRate / 2) * outRate + inRate - 1) / inRate;
  ASSERT_NEAR(static_cast<double>(out.size()), static_cast<double>(expected), 1.0);
  double worst = 0;
  for (size_t i = out.size() / 8; i < out.size() * 7 / 8; ++i) {
    const double ideal = 0.5 * std::sin(2 * M_PI * hz * double(i) / outRate);
    worst = std::max(worst, std::abs(out[i] - ideal));
  }
  EXPECT_LT(worst, 0.005);
}

INSTANTIATE_TEST_SUITE_P(Rates, ResamplerRates,
                         ::testing::Values(RatePair{22050, 48000}, RatePair{24000, 48000}, RatePair{44100, 48000},
                                           RatePair{48000, 22050}, RatePair{16000, 44100}, RatePair{48000, 48000}),
                         [](const auto& info) {
                           return std::to_string(info.param.in) + "to" + std::to_string(info.param.out);
                         });

struct ToneCase {
  int in;
  int out;
  double hz;
  double steps;  // largest error allowed, in 16-bit steps
};

class ResamplerTones : public ResamplerTest, public ::testing::WithParamInterface<ToneCase> {};

// Speech goes back to 16-bit samples: a tone comes out within a fraction of a 16-bit step of the
// ideal tone at the output rate up to about half the lower rate's Nyquist frequency, and within a
// few steps (the filter's pass-band ripple) up to 0.8 of it.
TEST_P(ResamplerTones, StaysWithinAFewSixteenBitSteps) {
  const auto [inRate, outRate, hz, steps] = GetParam();
  const auto out = run(inRate, outRate, sine(inRate, hz, 0.5, 0.5));
  double worst = 0;
  for (size_t i = out.size() / 8; i < out.size() * 7 / 8; ++i) {
    const double ideal = 0.5 * std::sin(2 * M_PI * hz * double(i) / outRate);
    worst = std::max(worst, std::abs(out[i] - ideal));
  }
  EXPECT_LT(worst * 32768, steps) << "worst error in 16-bit steps";
}

INSTANTIATE_TEST_SUITE_P(Tones, ResamplerTones,
                         ::testing::Values(ToneCase{22050, 48000, 200, 0.25}, ToneCase{22050, 48000, 3000, 0.25},
                                           ToneCase{22050, 48000, 6000, 0.25}, ToneCase{22050, 48000, 8800, 4},
                                           ToneCase{48000, 22050, 8800, 4}, ToneCase{16000, 44100, 4000, 0.25},
                                           ToneCase{48000, 8000, 2000, 0.25}, ToneCase{44100, 48000, 12000, 0.25}),
                         [](const auto& info) {
                           return std::to_string(info.param.in) + "to" + std::to_string(info.param.out) + "at" +
                                  std::to_string(static_cast<int>(info.param.hz));
                         });

// Callers pad with a second of silence. Filtered or not, it must come out as the full conversion
// gives it: same length, and every sample the same 16-bit value, up to the last click before the
// silence. The reference keeps a value too small to sound (it vanishes in the filter's arithmetic)
// as its very last sample, so the whole input goes through the filter.
TEST_P(ResamplerRates, TrailingSilenceComesOutAsTheFullConversionGivesIt) {
  const auto [inRate, outRate] = GetParam();
  std::vector<double> in = sine(inRate, 440.0, 0.3, 0.5);
  in.back() = 0.9;  // a click right before the silence reaches furthest into it
  in.resize(in.size() + static_cast<size_t>(inRate), 0.0);
  std::vector<double> reference = in;
  reference.back() = 1e-300;
  const auto fast = run(inRate, outRate, in);
  const auto full = run(inRate, outRate, reference);
  ASSERT_EQ(fast.size(), full.size());
  const auto step = [](double v) { return std::lround(v * 32768.0); };
  for (size_t i = 0; i < fast.size(); ++i) {
    ASSERT_EQ(step(fast[i]), step(full[i])) << "sample " << i << " of " << fast.size();
  }
  EXPECT_EQ(fast.back(), 0.0);

  const std::vector<double> silence(static_cast<size_t>(inRate) / 2, 0.0);
  EXPECT_EQ(run(inRate, outRate, silence), std::vector<double>(run(inRate, outRate, silence).size(), 0.0));
  EXPECT_EQ(run(inRate, outRate, silence).size(),
            (silence.size() * static_cast<size_t>(outRate) + inRate - 1) / inRate);
}

// The converter kept between calls starts every call afresh: the same input gives the same output
// whatever came before, at the same rates or at others.
TEST_F(ResamplerTest, EachCallStartsAfresh) {
  const std::vector<double> speech = sine(22050, 330.0, 0.2, 0.4);
  const auto first = run(22050, 48000, speech);
  const std::vector<double> loud(3000, 0.9);
  run(22050, 48000, loud);
  EXPECT_EQ(run(22050, 48000, speech), first);
  run(48000, 16000, sine(48000, 1000.0, 0.1, 0.5));
  EXPECT_EQ(run(22050, 48000, speech), first);
}

// Converters are kept for the whole process: one left by a thread that has ended serves the next
// thread alike, and threads converting at the same time never share one.
TEST_F(ResamplerTest, KeptConvertersServeEveryThreadAlike) {
  const std::vector<double> speech = sine(22050, 330.0, 0.2, 0.4);
  const auto first = run(22050, 48000, speech);
  const auto convert = [&](const std::vector<double>& in) {
    std::vector<double> out(static_cast<size_t>(lib.maxOutLen(22050, 48000, static_cast<int32_t>(in.size()))));
    out.resize(static_cast<size_t>(
        std::max(lib.resample(22050, 48000, in.data(), static_cast<int32_t>(in.size()), out.data()), 0)));
    return out;
  };
  std::vector<double> onEndedThread;
  std::thread([&] {
    convert(std::vector<double>(3000, 0.9));
    onEndedThread = convert(speech);
  }).join();
  EXPECT_EQ(onEndedThread, first);

  std::atomic<int> different{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      const std::vector<double> other(2000 + 500 * t, 0.3);
      for (int i = 0; i < 20; ++i) {
        convert(other);
        if (convert(speech) != first) ++different;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(different.load(), 0);
}

TEST_F(ResamplerTest, UnusableArgumentsGiveZero) {
  std::vector<double> in(100, 0.1), out(1000);
  EXPECT_EQ(lib.maxOutLen(0, 48000, 100), 0);
  EXPECT_EQ(lib.maxOutLen(22050, -1, 100), 0);
  EXPECT_EQ(lib.maxOutLen(22050, 48000, -5), 0);
  EXPECT_EQ(lib.resample(0, 48000, in.data(), 100, out.data()), 0);
  EXPECT_EQ(lib.resample(22050, 48000, nullptr, 100, out.data()), 0);
  EXPECT_EQ(lib.resample(22050, 48000, in.data(), 100, nullptr), 0);
  EXPECT_EQ(lib.resample(22050, 48000, in.data(), 0, out.data()), 0);
}

// Long inputs at high rates must not overflow the 32-bit arithmetic of the room.
TEST_F(ResamplerTest, RoomOfLongInputsDoesNotOverflow) {
  const int32_t n = 200'000'000;
  const int32_t room = lib.maxOutLen(22050, 48000, n);
  EXPECT_GE(static_cast<int64_t>(room), static_cast<int64_t>(n) * 48000 / 22050);
}

}  // namespace
