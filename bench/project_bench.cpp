// Opening and saving a project of 10,000 blocks (40 characters each, with their analysed tuning) on
// the stand-in engine through the real engine operator and the project controller. The counters give
// each time against its goal (open 1 s, save 0.5 s) and the peak resident memory against 300 MB,
// measured in the same run, and the file's parse alone.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "core/files/file_byte_stream.h"
#include "engine/operator/engine_operator.h"
#include "platform/qt_clock.h"
#include "project/project_controller.h"
#include "project/project_setting.h"
#include "standin_bench_setup.h"
#include "support/fake_host_window.h"
#include "support/fixed_engine_settings.h"
#include "support/recording_log.h"
#include "support/started_task.h"
#include "text_blocks/operator_text_block_engine.h"
#include "voice/voice_asset_manager.h"

namespace tavrin {
namespace {

using SteadyClock = std::chrono::steady_clock;

const std::string kText = "今日はとても良い天気ですね。明日も晴れるといいのですが、どうでしょうか。雨かな。";
constexpr int kBlocks = 10000;

using test::runToEnd;

class QuietScreen : public ProjectScreen {
 public:
  bool isMounted() const override { return true; }
  void showLoading() override {}
  void hideLoading() override {}
  void rebuildWidgets() override {}
  QCoro::Task<void> showFailureDialog(QString) override { co_return; }
  QCoro::Task<FileAction> showConfirmSave(QString) override { co_return FileAction::discard; }
};

// Every dialog answers at once with the one path.
class FixedDialogs : public HostFileDialogs {
 public:
  void saveFile(const SaveFileRequest&, PathHandler done) override { done(path); }
  void openFile(const OpenFileRequest&, PathHandler done) override { done(path); }
  void chooseFolder(const std::optional<QString>&, PathHandler done) override { done(std::nullopt); }
  QString path;
};

class NoDictionaries : public ProjectDictionaries {
 public:
  std::string settingsPath(Kind) const override { return "/nowhere/user.wdic"; }
  std::string loadedPath(Kind) const override { return "/nowhere/user.wdic"; }
  std::string loadedAbsolutePath(Kind) const override { return "/nowhere/user.wdic"; }
  QCoro::Task<void> load(Kind, std::string) override { co_return; }
};

class NoCharacterFile : public ProjectCharacterFile {
 public:
  std::string userPath() const override { return {}; }
  std::string settingFilePath() const override { return {}; }
  void load() override {}
  void save() override {}
};

struct Standin {
  Standin() {
    const auto lang = bench::makeLangDictionary(dir.path().toStdString());
    op = std::make_unique<EngineOperator>(std::make_shared<test::SilentLog>(),
                                          std::make_shared<test::FixedEngineSettings>(), bench::engineLibrary(), clock);
    runToEnd(op->init());
    runToEnd(op->loadSystemDic("standard", lang.string(), SystemDictionaryTypeEnum::lang));
    engine = std::make_unique<OperatorTextBlockEngine>(*op, voices);
  }
  ~Standin() {
    engine.reset();
    runToEnd(op->dispose());
  }
  QTemporaryDir dir;
  QtClock clock;
  std::unique_ptr<EngineOperator> op;
  VoiceAssetManager voices;
  std::unique_ptr<OperatorTextBlockEngine> engine;
};

struct World {
  explicit World(Standin& standin)
      : store({log, characters, *standin.engine, [] { return 20; }}),
        controller(ProjectController::Services{
                       log, screen, window, dialogs, store, characters, *standin.engine, dictionaries,
                       [](const std::string&, const std::string&) { return std::make_unique<NoCharacterFile>(); },
                       [] { return true; }, [] { return std::chrono::system_clock::now(); }},
                   ProjectController::Config{AppType::tavrin, "vaxoeprojx"}) {
    characters.characterMap().set("alice", Character().withName("alice").withVoiceName("voiceA"));
    dialogs.path =
        QString::fromStdString((std::filesystem::path(folder.path().toStdString()) / "big.vaxoeprojx").string());
  }
  test::SilentLog log;
  CharacterState characters{log};
  TextBlockStore store;
  QuietScreen screen;
  test::FakeHostWindow window;
  FixedDialogs dialogs;
  NoDictionaries dictionaries;
  QTemporaryDir folder;
  ProjectController controller;
};

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_OpenAndSave10000Blocks(benchmark::State& state) {
  Standin& standin = bench::SharedFixtures::get<Standin>();
  World world(standin);
  const auto tuning =
      *runToEnd(standin.engine->textToTuningData(Character().withName("alice").withVoiceName("voiceA"), kText));
  std::vector<TextBlock> blocks;
  blocks.reserve(kBlocks);
  for (int i = 0; i < kBlocks; ++i) {
    blocks.push_back(TextBlock("alice", std::make_shared<TextEditingController>(kText), tuning, SerifSliderParameter(),
                               std::make_shared<FocusHandle>(), ""));
  }
  world.store.keyList().init(blocks);
  blocks.clear();
  runToEnd(world.controller.saveProjectAs());
  const std::string path = world.dialogs.path.toStdString();

  double openTotal = 0;
  double saveTotal = 0;
  for (auto _ : state) {
    auto start = SteadyClock::now();
    runToEnd(world.controller.loadProject(path));
    const double open = std::chrono::duration<double>(SteadyClock::now() - start).count();
    start = SteadyClock::now();
    const bool saved = runToEnd(world.controller.saveProject());
    const double save = std::chrono::duration<double>(SteadyClock::now() - start).count();
    if (!saved || world.store.keys().size() != kBlocks) state.SkipWithError("open or save failed");
    openTotal += open;
    saveTotal += save;
    state.SetIterationTime(open + save);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["open_s"] = openTotal / n;
  state.counters["save_s"] = saveTotal / n;
  state.counters["open_vs_1s"] = openTotal / n / 1.0;
  state.counters["save_vs_0.5s"] = saveTotal / n / 0.5;
  state.counters["peak_MB"] = peakMegabytes();
  state.counters["peak_vs_300MB"] = peakMegabytes() / 300.0;
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0);

  // The file's parse alone, as the open reads it on its background thread (after the peak is taken:
  // the record read here comes on top of the open project).
  std::string error;
  auto in = FileByteStream::open(path, error);
  const auto start = SteadyClock::now();
  const ProjectSetting read = ProjectSetting::decode(in->stream());
  state.counters["read_file_s"] = std::chrono::duration<double>(SteadyClock::now() - start).count();
  if (read.textblocks.size() != kBlocks) state.SkipWithError("the file read back is not whole");
}
BENCHMARK(BM_OpenAndSave10000Blocks)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin
