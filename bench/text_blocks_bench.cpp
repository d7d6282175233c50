// The block list at 10 and 10,000 blocks: inserting and removing a block, moving one, one
// keystroke's re-analysis of a 40-character block (on the stand-in engine through the real engine
// operator, and on an engine that answers at once to show the model's own share), and the memory one
// block takes. The keystroke ratio (10,000 blocks against 10, measured in one run) should stay near 1.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "engine/operator/engine_operator.h"
#include "platform/qt_clock.h"
#include "standin_bench_setup.h"
#include "support/fixed_engine_settings.h"
#include "support/recording_log.h"
#include "support/started_task.h"
#include "text_blocks/operator_text_block_engine.h"
#include "text_blocks/text_block_store.h"
#include "voice/voice_asset_manager.h"

namespace tavrin {
namespace {

using bench::engineLibrary;
using bench::makeLangDictionary;

using SteadyClock = std::chrono::steady_clock;

// Two 40-character texts a keystroke alternates between.
const std::string kTexts[2] = {"今日はとても良い天気ですね。明日も晴れるといいのですが、どうでしょうか。雨かな。",
                               "今日はとても良い天気ですね。明日も晴れるといいのですが、どうでしょうか。雪かな。"};

// Answers every analysis at once with a fixed tuning, so only the model's work is timed.
class ImmediateEngine : public TextBlockEngine {
 public:
  QCoro::Task<std::optional<TuningData>> textToTuningData(Character, std::string) override { co_return tuning; }
  QCoro::Task<std::vector<std::string>> getSplitTextList(std::string text) override { co_return {text}; }
  QCoro::Task<std::string> tuningDataToJsonImStr(TuningData) override { co_return std::string(); }
  QCoro::Task<TuningData> jsonImStrToTuningData(std::string, Character) override { co_return TuningData(); }
  TuningData tuning;
};

using test::runToEnd;

// The stand-in engine behind the real operator, with the standard language dictionary loaded.
struct StandinEngine {
  StandinEngine() {
    const auto lang = makeLangDictionary(dir.path().toStdString());
    op = std::make_unique<EngineOperator>(std::make_shared<test::SilentLog>(),
                                          std::make_shared<test::FixedEngineSettings>(), engineLibrary(), clock);
    runToEnd(op->init());
    runToEnd(op->loadSystemDic("standard", lang.string(), SystemDictionaryTypeEnum::lang));
    adapter = std::make_unique<OperatorTextBlockEngine>(*op, voices);
  }
  ~StandinEngine() {
    adapter.reset();
    runToEnd(op->dispose());
  }

  QTemporaryDir dir;
  QtClock clock;
  std::unique_ptr<EngineOperator> op;
  VoiceAssetManager voices;  // none installed: the character's voice counts as a standard-dialect placeholder
  std::unique_ptr<OperatorTextBlockEngine> adapter;
};

StandinEngine& standin() { return bench::SharedFixtures::get<StandinEngine>(); }

// A store of `count` blocks of 40 characters for one character, each with an analysed tuning.
struct World {
  World(std::size_t count, TextBlockEngine& engine, const TuningData& tuning)
      : store({log, characters, engine, [] { return 20; }}) {
    characters.characterMap().set("alice", Character().withName("alice").withVoiceName("voiceA"));
    std::vector<TextBlock> blocks;
    blocks.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      blocks.push_back(TextBlock("alice", std::make_shared<TextEditingController>(kTexts[0]), tuning,
                                 SerifSliderParameter(), std::make_shared<FocusNode>(), ""));
    }
    store.keyList().init(blocks);
  }
  test::SilentLog log;
  CharacterState characters{log};
  TextBlockStore store;
};

const TuningData& analysedTuning() {
  static const TuningData tuning = [] {
    return *runToEnd(
        standin().adapter->textToTuningData(Character().withName("alice").withVoiceName("voiceA"), kTexts[0]));
  }();
  return tuning;
}

void BM_InsertAndRemoveMiddleBlock(benchmark::State& state) {
  ImmediateEngine engine;
  World world(static_cast<std::size_t>(state.range(0)), engine, TuningData());
  auto& keys = world.store.keyList();
  const int middle = static_cast<int>(state.range(0) / 2);
  for (auto _ : state) {
    keys.insertNewItem("alice", middle, SerifSliderParameter(), kTexts[0]);
    keys.removeAt(middle);
  }
}
BENCHMARK(BM_InsertAndRemoveMiddleBlock)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ReorderFirstToLast(benchmark::State& state) {
  ImmediateEngine engine;
  World world(static_cast<std::size_t>(state.range(0)), engine, TuningData());
  auto& keys = world.store.keyList();
  const int last = static_cast<int>(state.range(0) - 1);
  for (auto _ : state) keys.reorder(last, 0);
}
BENCHMARK(BM_ReorderFirstToLast)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One keystroke: the text changes, then the block is re-analysed (history entry, analysis,
// differences, publication).
double keystroke(TextBlockStore& store, int key, int& turn) {
  auto notifier = store.notifierOf(key);
  const auto start = SteadyClock::now();
  notifier->state().controller()->setText(kTexts[++turn % 2]);
  runToEnd(notifier->reanalyze());
  return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

void BM_KeystrokeReanalyzeOnStandin(benchmark::State& state) {
  World world(static_cast<std::size_t>(state.range(0)), *standin().adapter, analysedTuning());
  const int key = world.store.keys()[world.store.keys().size() / 2];
  int turn = 0;
  for (auto _ : state) state.SetIterationTime(keystroke(world.store, key, turn));
}
BENCHMARK(BM_KeystrokeReanalyzeOnStandin)->Arg(10)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Keystrokes alternate between a list of 10 and one of 10,000 blocks; the counter is the ratio of
// their mean costs.
void BM_KeystrokeCostRatio10000To10(benchmark::State& state) {
  World small(10, *standin().adapter, analysedTuning());
  World large(10000, *standin().adapter, analysedTuning());
  double smallTotal = 0;
  double largeTotal = 0;
  int turnSmall = 0;
  int turnLarge = 0;
  for (auto _ : state) {
    const double smallTime = keystroke(small.store, small.store.keys()[5], turnSmall);
    const double largeTime = keystroke(large.store, large.store.keys()[5000], turnLarge);
    smallTotal += smallTime;
    largeTotal += largeTime;
    state.SetIterationTime(smallTime + largeTime);
  }
  state.counters["ratio"] = largeTotal / smallTotal;
  state.counters["ms_10"] = 1000 * smallTotal / static_cast<double>(state.iterations());
  state.counters["ms_10000"] = 1000 * largeTotal / static_cast<double>(state.iterations());
}
BENCHMARK(BM_KeystrokeCostRatio10000To10)->UseManualTime()->Iterations(60);

void BM_KeystrokeReanalyzeModelOnly(benchmark::State& state) {
  ImmediateEngine engine;
  engine.tuning = analysedTuning();
  World world(static_cast<std::size_t>(state.range(0)), engine, analysedTuning());
  const int key = world.store.keys()[world.store.keys().size() / 2];
  int turn = 0;
  for (auto _ : state) {
    auto notifier = world.store.notifierOf(key);
    notifier->state().controller()->setText(kTexts[++turn % 2]);
    runToEnd(notifier->reanalyze());
  }
}
BENCHMARK(BM_KeystrokeReanalyzeModelOnly)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Heap bytes per block of a list of 10,000 analysed 40-character blocks (tuning shared, as after
// loading one analysis), and with a tuning of its own per block (as after each block's analysis).
void BM_MemoryPerBlock(benchmark::State& state) {
  ImmediateEngine engine;
  constexpr std::size_t kBlocks = 10000;
  double shared = 0;
  double own = 0;
  const auto json = analysedTuning().toJson();
  for (auto _ : state) {
    const auto before = mallinfo2().uordblks;
    {
      World world(kBlocks, engine, analysedTuning());
      shared = static_cast<double>(mallinfo2().uordblks - before) / kBlocks;
      for (int key : world.store.keys()) {
        // An equal tuning with storage of its own, as separate analyses give.
        world.store.notifierOf(key)->setTuning(TuningData::fromJson(json));
      }
      own = static_cast<double>(mallinfo2().uordblks - before) / kBlocks;
    }
  }
  state.counters["bytes_per_block_shared_tuning"] = shared;
  state.counters["bytes_per_block_after_edit"] = own;
}
BENCHMARK(BM_MemoryPerBlock)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin
