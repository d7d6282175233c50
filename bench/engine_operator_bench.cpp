// The engine operator's cost on the stand-in engine, each figure beside the same work done by
// calling the engine directly, in the same run: a whole synthesis, the time to its first chunk,
// one command (queue, worker thread and back, also beside a bare thread hop) and start-up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <malloc.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/internal/morvek/callback_sink.h"
#include "engine/internal/morvek/library.h"
#include "engine/internal/morvek/morvek_binding.h"
#include "engine/internal/morvek/out_event_handler.h"
#include "engine/internal/morvek/path_set.h"
#include "engine/internal/morvek/talker.h"
#include "engine/internal/synthesis.h"
#include "engine/operator/engine_operator.h"
#include "engine/user_data_block.h"
#include "platform/qt_clock.h"
#include "standin_bench_setup.h"
#include "support/fixed_engine_settings.h"
#include "support/recording_log.h"
#include "support/started_task.h"

namespace tavrin {
namespace {

using bench::engineLibrary;
using bench::makeLangDictionary;

using Clock = std::chrono::steady_clock;

constexpr const char* kText = "今日はいい天気ですね。明日も晴れるといいのですが。";

std::filesystem::path makeVoice(const std::filesystem::path& dir) {
  const auto folder = dir / "Voice" / "voiceA";
  std::filesystem::create_directories(folder);
  const auto path = folder / "voiceA.vaxovdic";
  std::ofstream(path) << R"({"format":"vaxovdic","version":1,"name":"voiceA","sampleRate":22050})";
  return path;
}

// Every chunk takes a zero-filled audio buffer and marker array (768 kB together) from the C
// allocator and frees them after. With glibc's self-adjusting thresholds, whether that memory goes
// back to the system after a run, to come back in the next with some 200-300 page faults (a
// millisecond or more on a virtual machine), depends on the calling thread's arena and on what ran
// before: it differed between the two sides, and between runs of one side, by more than the
// operator costs. Fixed thresholds keep the memory in the process for both.
void keepFreedMemory() {
  mallopt(M_MMAP_THRESHOLD, 16 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

// One operator with the stand-in's language dictionary and a voice loaded, and the same engine
// driven directly on this thread.
struct Bench {
  Bench() {
    keepFreedMemory();
    const std::filesystem::path root = dir.path().toStdString();
    lang = makeLangDictionary(root);
    voice = makeVoice(root);
    op = std::make_unique<EngineOperator>(std::make_shared<test::SilentLog>(),
                                          std::make_shared<test::FixedEngineSettings>(), engineLibrary(), clock);
    test::runToEnd(test::asValue(op->init()));
    test::runToEnd(op->loadSystemDic("standard", lang.string(), SystemDictionaryTypeEnum::lang));
    test::runToEnd(op->loadSystemDic("voiceA", voice.string(), SystemDictionaryTypeEnum::voice));
    tuning = *test::runToEnd(op->textToTuningData(character, kText));

    binding = std::make_shared<MorvekBinding>(engineLibrary());
    Library(binding).initialize();
    talker = std::make_unique<Talker>(binding);
    talker->loadLangDic("standard", lang.string());
    talker->loadVoiceDic("voiceA", voice.string());
  }
  ~Bench() {
    talker.reset();
    test::runToEnd(test::asValue(op->dispose()));
  }

  QTemporaryDir dir;
  std::filesystem::path lang;
  std::filesystem::path voice;
  QtClock clock;
  std::unique_ptr<EngineOperator> op;
  const EngineCharacter character =
      EngineCharacter{.voiceKey = "voiceA", .vaxovdicKey = "voiceA", .vaxoldicKey = "standard", .sampleRate = 22050};
  TuningData tuning;

  std::shared_ptr<MorvekBinding> binding;
  std::unique_ptr<Talker> talker;
  OutEventHandler handler;

  // What the operator's synthesis does, on this thread: write the imkana, prepare the talker, speak.
  void speakDirectly(UserData& block, const Synthesis::ChunkCallback& onChunk) {
    TalkerPreparation preparation;
    preparation.vaxoldicKey = "standard";
    preparation.vaxovdicKey = "voiceA";
    Synthesis::prepareTalker(binding, *talker, preparation);
    Synthesis::jsonImStrToJsonSynthesizedData(
        binding, *talker, handler, block, onChunk,
        Interlanguage::fromTuningData(tuning, TtsEngineEnum::morvek).toJsonImKanaStr(), 22050, 0, 0,
        OutEventHandlerMode::stream);
  }
};

Bench& bench() { return bench::SharedFixtures::get<Bench>(); }

// One synthesis of the benchmark text: seconds to its first chunk and to its end.
struct Run {
  double firstChunk = 0;
  double whole = 0;
};

// Minor page faults of the whole process so far.
long pageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

double secondsBetween(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double>(end - start).count();
}

Run runThroughOperator(Bench& b) {
  std::optional<Clock::time_point> first;
  auto listener = b.op->getMorvekSynthesizedDataSubjectListener(
      [&](int, bool, std::optional<double>, const MorvekSynthesisData&, int) {
        if (!first) first = Clock::now();
      });
  const auto start = Clock::now();
  test::StartedTask<TesmoErrorCode> synthesis(b.op->tuningDataToAudioRawData(0, b.character, b.tuning, 0));
  test::serveEventsUntil([&] { return synthesis.done(); });
  const auto end = Clock::now();
  return {secondsBetween(start, first.value_or(end)), secondsBetween(start, end)};
}

Run runDirectly(Bench& b) {
  std::optional<Clock::time_point> first;
  std::size_t bytes = 0;
  UserDataBlock block("direct");
  const auto start = Clock::now();
  b.speakDirectly(*block.get(), [&](OutEventId, const MorvekSynthesisData& chunk) {
    if (!first) first = Clock::now();
    bytes += chunk.audioRawData.size();
  });
  const auto end = Clock::now();
  benchmark::DoNotOptimize(bytes);
  return {secondsBetween(start, first.value_or(end)), secondsBetween(start, end)};
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

void BM_OperatorSynthesizeToFirstChunk(benchmark::State& state) {
  Bench& b = bench();
  for (auto _ : state) state.SetIterationTime(runThroughOperator(b).firstChunk);
}
BENCHMARK(BM_OperatorSynthesizeToFirstChunk)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_DirectSynthesizeToFirstChunk(benchmark::State& state) {
  Bench& b = bench();
  for (auto _ : state) state.SetIterationTime(runDirectly(b).firstChunk);
}
BENCHMARK(BM_DirectSynthesizeToFirstChunk)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_OperatorWholeSynthesis(benchmark::State& state) {
  Bench& b = bench();
  for (auto _ : state) state.SetIterationTime(runThroughOperator(b).whole);
}
BENCHMARK(BM_OperatorWholeSynthesis)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_DirectWholeSynthesis(benchmark::State& state) {
  Bench& b = bench();
  for (auto _ : state) state.SetIterationTime(runDirectly(b).whole);
}
BENCHMARK(BM_DirectWholeSynthesis)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Both sides in turn within one benchmark, so a change of the machine's load hits both alike: the
// operator's whole synthesis over the direct call (limit 1.10) and its first chunk minus the
// direct one (limit 0.5 ms), from the same runs. The means are given beside the medians of the
// pairs: a rare stall of the machine (10-20 ms inside the engine call, on either side) moves a
// mean of 40 pairs by more than the limit.
void BM_OperatorAgainstDirect(benchmark::State& state) {
  Bench& b = bench();
  Run throughOperator, direct;
  std::vector<double> wholeRatios, firstChunkDeltas;
  long operatorFaults = 0, directFaults = 0;
  for (auto _ : state) {
    long faults = pageFaults();
    const Run o = runThroughOperator(b);
    operatorFaults += pageFaults() - faults;
    faults = pageFaults();
    const Run d = runDirectly(b);
    directFaults += pageFaults() - faults;
    throughOperator.firstChunk += o.firstChunk;
    throughOperator.whole += o.whole;
    direct.firstChunk += d.firstChunk;
    direct.whole += d.whole;
    wholeRatios.push_back(o.whole / d.whole);
    firstChunkDeltas.push_back((o.firstChunk - d.firstChunk) * 1000.0);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["whole_ratio"] = throughOperator.whole / direct.whole;
  state.counters["whole_ratio_median"] = median(wholeRatios);
  state.counters["whole_ratio_limit"] = 1.10;
  state.counters["first_chunk_delta_ms"] = (throughOperator.firstChunk - direct.firstChunk) / n * 1000.0;
  state.counters["first_chunk_delta_median_ms"] = median(firstChunkDeltas);
  state.counters["first_chunk_delta_limit_ms"] = 0.5;
  state.counters["page_faults_operator"] = static_cast<double>(operatorFaults) / n;
  state.counters["page_faults_direct"] = static_cast<double>(directFaults) / n;
}
BENCHMARK(BM_OperatorAgainstDirect)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_OperatorCommandRoundTrip(benchmark::State& state) {
  Bench& b = bench();
  for (auto _ : state) {
    benchmark::DoNotOptimize(test::runToEnd(b.op->getLangDicVersion("standard")));
  }
}
BENCHMARK(BM_OperatorCommandRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_DirectCommand(benchmark::State& state) {
  Bench& b = bench();
  for (auto _ : state) {
    benchmark::DoNotOptimize(b.talker->getLangDicVersion("standard"));
  }
}
BENCHMARK(BM_DirectCommand)->Unit(benchmark::kMicrosecond);

// The floor under any command that crosses to a worker thread and back on this machine: a bare
// thread woken by a condition variable makes the same engine call and posts its answer to this
// thread's event loop, which is served as for the operator's replies. On an idle virtual machine
// the two thread wake-ups dominate this figure; the operator's own cost is what it adds on top.
class BareWorker {
 public:
  explicit BareWorker(Talker& talker) : talker_(talker), thread_([this] { serve(); }) {}
  ~BareWorker() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  // Asks for the language dictionary's version and serves the event loop until the answer is back.
  void roundTrip() {
    bool answered = false;
    {
      std::lock_guard lock(mutex_);
      pending_ = [this, &answered] {
        benchmark::DoNotOptimize(talker_.getLangDicVersion("standard"));
        QMetaObject::invokeMethod(
            &receiver_, [&answered] { answered = true; }, Qt::QueuedConnection);
      };
    }
    wake_.notify_one();
    test::serveEventsUntil([&] { return answered; });
  }

 private:
  void serve() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return stopping_ || pending_; });
      if (stopping_) return;
      auto job = std::exchange(pending_, nullptr);
      lock.unlock();
      job();
      lock.lock();
    }
  }

  Talker& talker_;
  QObject receiver_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::function<void()> pending_;
  bool stopping_ = false;
  std::thread thread_;
};

void BM_ThreadHopRoundTrip(benchmark::State& state) {
  Bench& b = bench();
  BareWorker worker(*b.talker);
  for (auto _ : state) worker.roundTrip();
}
BENCHMARK(BM_ThreadHopRoundTrip)->Unit(benchmark::kMicrosecond);

// The operator's command against the bare thread hop and the direct call, in turn within one run:
// what the operator adds over the hop is its own overhead (limit 10 µs).
void BM_CommandOverheadAgainstThreadHop(benchmark::State& state) {
  Bench& b = bench();
  BareWorker worker(*b.talker);
  double operatorSeconds = 0, hopSeconds = 0, directSeconds = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    benchmark::DoNotOptimize(test::runToEnd(b.op->getLangDicVersion("standard")));
    operatorSeconds += secondsBetween(start, Clock::now());
    start = Clock::now();
    worker.roundTrip();
    hopSeconds += secondsBetween(start, Clock::now());
    start = Clock::now();
    benchmark::DoNotOptimize(b.talker->getLangDicVersion("standard"));
    directSeconds += secondsBetween(start, Clock::now());
  }
  const double n = static_cast<double>(state.iterations()) / 1e6;
  state.counters["operator_us"] = operatorSeconds / n;
  state.counters["thread_hop_us"] = hopSeconds / n;
  state.counters["direct_us"] = directSeconds / n;
  state.counters["overhead_over_hop_us"] = (operatorSeconds - hopSeconds) / n;
  state.counters["overhead_limit_us"] = 10;
}
BENCHMARK(BM_CommandOverheadAgainstThreadHop)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// Start-up: a new operator (worker thread, engine library start) against starting the library
// here; the library file is already loaded in both, so only the start-up itself is compared.
void BM_OperatorInit(benchmark::State& state) {
  Bench& b = bench();
  for (auto _ : state) {
    const auto start = Clock::now();
    auto op = std::make_unique<EngineOperator>(std::make_shared<test::SilentLog>(),
                                               std::make_shared<test::FixedEngineSettings>(), engineLibrary(), b.clock);
    test::runToEnd(test::asValue(op->init()));
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    test::runToEnd(test::asValue(op->dispose()));
  }
}
BENCHMARK(BM_OperatorInit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DirectInit(benchmark::State& state) {
  bench();
  for (auto _ : state) {
    const auto start = Clock::now();
    auto binding = std::make_shared<MorvekBinding>(engineLibrary());
    Library library(binding);
    library.initialize();
    Talker talker(binding);
    PathSet pathSet(binding);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    library.terminate();
  }
}
BENCHMARK(BM_DirectInit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace tavrin
