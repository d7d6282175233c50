// How long the application model's start-up takes on the stand-in engine with the stand-in voices
// the set-up installs (the "standard" language dictionary and three voices): until `init` has
// returned, until the first voice is usable (its key is in the loaded-dictionary list), and until
// every voice is loaded. Each iteration starts in a fresh application-support folder.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "app_model/app_model.h"
#include "app_model/operator_app_engine.h"
#include "core/l10n/app_localizations_ja.h"
#include "core/paths/app_various_path.h"
#include "core/paths/path_service.h"
#include "platform/qt_clock.h"
#include "platform/registry.h"
#include "support/recording_log.h"
#include "support/standin_fixture.h"
#include "support/started_task.h"
#include "voice/file_info_key_source.h"
#include "voice_folder_maker.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class NoAlerts : public AppAlerts {
 public:
  bool isMainPageShown() const override { return true; }
  QCoro::Task<void> showInfoAlertDialog(std::string) override { co_return; }
  void showErrorAlertDialog(std::string) override {}
};

class NoProject : public ProjectState {
 public:
  std::optional<fs::path> projectFilePath() const override { return std::nullopt; }
  bool isExportedProject() const override { return false; }
};

class NoWorkers : public AudioWorkerStarter {
 public:
  std::shared_ptr<AudioWorkerLink> start() override { return nullptr; }
};

class Folders : public PathService {
 public:
  explicit Folders(fs::path root) : root_(std::move(root)) {}
  std::optional<std::string> applicationSupportDirectory() const override { return (root_ / "support").string(); }
  std::optional<std::string> documentsDirectory() const override { return (root_ / "documents").string(); }

 private:
  fs::path root_;
};

fs::path built(const char* relative) {
  return (fs::path(QCoreApplication::applicationDirPath().toStdString()) / ".." / relative).lexically_normal();
}

// The language dictionary and the three voices as the set-up installs them.
void installStandins(const fs::path& dictionaryDir, const InfoKeySource& keys) {
  test::StandinFixture::makeLangDictionary(dictionaryDir, "standard");
  struct Voice {
    const char* key;
    InfoType type;
    double pitch;
  };
  for (const Voice& v : {Voice{"standin_hana", InfoType::info, 230}, Voice{"standin_sora", InfoType::info, 115},
                         Voice{"standin_mio", InfoType::infox, 260}}) {
    VoiceFolderPlan plan;
    plan.key = v.key;
    plan.displayName = v.key;
    plan.infoType = v.type;
    plan.basePitchHz = v.pitch;
    plan.illust = IllustStorage::none;
    plan.styles = {VoiceStylePlan{"normal", "ふつう"}};
    std::string error;
    if (!VoiceFolderMaker::make(dictionaryDir, plan, keys, &error)) throw std::runtime_error(error);
  }
}

void BM_AppModelInit(benchmark::State& state) {
  if (!fs::is_directory(test::StandinFixture::kSystemDictionary)) {
    state.SkipWithError("no system analysis dictionary");
    return;
  }
  const FileInfoKeySource keys(TAVRIN_VOICE_INFO_KEY_FILE);
  double initMs = 0;
  double firstMs = 0;
  double allMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir dir;
    Registry::reset();
    AppVariousPath::init(Folders(dir.path().toStdString()));
    installStandins(AppVariousPath::defaultDictionaryDir(), keys);
    test::SilentLog log;
    QtClock clock;
    NoAlerts alerts;
    NoProject project;
    AppLocalizationsJa texts;
    CharacterState characters(log);
    Late<PlayTextBlocks> playBlocks("The text blocks");
    AppModel::Services services{log,
                                clock,
                                alerts,
                                project,
                                texts,
                                keys,
                                characters,
                                playBlocks,
                                [&](std::shared_ptr<EngineOperatorSettings> settings) {
                                  auto engineLog = std::make_shared<test::SilentLog>();
                                  return std::make_unique<OperatorAppEngine>(std::make_shared<EngineOperator>(
                                      engineLog, settings, built("standin/morvek_engine/libmorvek_engine.so"), clock));
                                },
                                [] { return std::make_unique<NoWorkers>(); },
                                "/nonexistent/libportaudio.so",
                                [] {
                                  return MorvekSynthesisDataExtension::Resample(
                                      [](const std::vector<std::uint8_t>& pcm, int, int) { return pcm; });
                                },
                                nullptr,
                                {},
                                {}};
    AppModel model(AppSettings{}, std::move(services));
    state.ResumeTiming();

    const auto start = Clock::now();
    bool initDone = false;
    auto run = [](AppModel& m, bool& done) -> QCoro::Task<void> {
      co_await m.init();
      done = true;
    }(model, initDone);
    test::serveEventsUntil([&] { return initDone; }, std::chrono::minutes(2));
    const auto afterInit = Clock::now();
    test::serveEventsUntil([&] { return !model.loadedDicNameList().value().empty(); }, std::chrono::minutes(2));
    const auto firstVoice = Clock::now();
    test::serveEventsUntil([&] { return model.areVoicesLoaded(); }, std::chrono::minutes(2));
    const auto allVoices = Clock::now();

    state.PauseTiming();
    if (model.loadedDicNameList().value().size() != 3) state.SkipWithError("not every voice was loaded");
    initMs += std::chrono::duration<double, std::milli>(afterInit - start).count();
    firstMs += std::chrono::duration<double, std::milli>(firstVoice - start).count();
    allMs += std::chrono::duration<double, std::milli>(allVoices - start).count();
    bool disposed = false;
    auto end = [](AppModel& m, bool& done) -> QCoro::Task<void> {
      co_await m.dispose();
      done = true;
    }(model, disposed);
    test::serveEventsUntil([&] { return disposed; }, std::chrono::minutes(2));
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["init_ms"] = initMs / n;
  state.counters["first_voice_ms"] = firstMs / n;
  state.counters["all_voices_ms"] = allMs / n;
  state.counters["first_to_all_ratio"] = allMs > 0 ? firstMs / allMs : 0;
  Registry::reset();
}
BENCHMARK(BM_AppModelInit)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace tavrin
