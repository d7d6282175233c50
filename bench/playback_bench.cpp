// The editor's headline figure: from pressing play on a 40-character block (warm engine) to the
// first sample handed to PortAudio, beside the stand-in engine's own time to its first buffer in
// the same runs. The whole application model runs on the stand-in engine and the system's
// PortAudio, whose default ALSA device writes to a file through ALSA's file plugin.
//
// Measured per run, from the call of AppModel::play:
//   to_engine_request_ms  the synthesis request reaches the engine operator
//   engine_first_ms       the engine's own time from that request to its first buffer on the UI side
//   to_first_write_ms     the first PCM is handed to the audio worker (which writes it to PortAudio)
//   to_written_ms         the audio worker reports that first write done (PortAudio has the sample)
//   to_started_ms         the audio worker reports its stream started (ready before the first PCM?)
//   over_engine_ms        to_written_ms minus engine_first_ms: what playing adds (goal: within 10)
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app_model/app_model.h"
#include "app_model/operator_app_engine.h"
#include "audio/audio_data_converter.h"
#include "audio/isolate_audio_worker_starter.h"
#include "core/l10n/app_localizations_ja.h"
#include "core/paths/app_various_path.h"
#include "core/paths/path_service.h"
#include "platform/qt_clock.h"
#include "platform/registry.h"
#include "standin_bench_setup.h"
#include "support/started_task.h"
#include "voice/character/character_state.h"
#include "voice/character/engine_character_func.h"
#include "voice/file_info_key_source.h"
#include "voice_folder_maker.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Time = std::optional<Clock::time_point>;

constexpr const char* kPortAudio = "/usr/lib/x86_64-linux-gnu/libportaudio.so.2";
// 40 characters.
constexpr const char* kText = "今日はとてもいい天気ですね。明日も晴れるといいのですが、どうでしょうか。週末には";

class SilentLog : public LogSink {
 public:
  void write(Level, const std::string&) override {}
};

class Quiet : public AppAlerts, public ProjectState {
 public:
  bool isMainPageShown() const override { return false; }
  QCoro::Task<void> showInfoAlertDialog(std::string) override { co_return; }
  void showErrorAlertDialog(std::string) override {}
  std::optional<fs::path> projectFilePath() const override { return std::nullopt; }
  bool isExportedProject() const override { return false; }
};

class Folders : public PathService {
 public:
  explicit Folders(fs::path root) : root_(std::move(root)) {}
  std::optional<std::string> applicationSupportDirectory() const override { return (root_ / "support").string(); }
  std::optional<std::string> documentsDirectory() const override { return (root_ / "documents").string(); }

 private:
  fs::path root_;
};

// The moments one run is timed by.
struct Marks {
  Time request;
  Time engineFirst;
  Time firstWrite;
  Time written;
  Time started;
};

// The real audio worker, with the first write of a run and its reply noted.
class TimedLink : public AudioWorkerLink {
 public:
  TimedLink(std::shared_ptr<AudioWorkerLink> inner, Marks& marks) : inner_(std::move(inner)), marks_(marks) {
    replyNote_ = inner_->replies().listen([this](const PortAudioResult& result) {
      if (result.name() == "write" && !marks_.written) marks_.written = Clock::now();
      if (result.name() == "start" && !marks_.started) marks_.started = Clock::now();
    });
  }
  void send(AudioCommand command) override {
    if (std::holds_alternative<AudioWriteCommand>(command) && !marks_.firstWrite) marks_.firstWrite = Clock::now();
    inner_->send(std::move(command));
  }
  Signal<PortAudioResult>& replies() override { return inner_->replies(); }
  Signal<WorkerExit>& finished() override { return inner_->finished(); }
  void close() override { inner_->close(); }
  bool isClosed() const override { return inner_->isClosed(); }

 private:
  std::shared_ptr<AudioWorkerLink> inner_;
  Marks& marks_;
  Subscription replyNote_;
};

class TimedStarter : public AudioWorkerStarter {
 public:
  explicit TimedStarter(Marks& marks) : marks_(marks) {}
  std::shared_ptr<AudioWorkerLink> start() override { return std::make_shared<TimedLink>(inner_.start(), marks_); }

 private:
  IsolateAudioWorkerStarter inner_;
  Marks& marks_;
};

// The engine operator, with the synthesis request and its first buffer noted.
class TimedEngine : public OperatorAppEngine {
 public:
  TimedEngine(std::shared_ptr<EngineOperator> engineOperator, Marks& marks)
      : OperatorAppEngine(std::move(engineOperator)), marks_(marks) {
    firstNote_ = OperatorAppEngine::listenSynthesizedData(
        [this](int, bool, std::optional<double>, const MorvekSynthesisData&, int) {
          if (!marks_.engineFirst) marks_.engineFirst = Clock::now();
        });
  }
  QCoro::Task<TesmoErrorCode> tuningDataToAudioRawData(int playbackPosition, EngineCharacter character,
                                                       TuningData tuningData, int textBlockIndex) override {
    if (!marks_.request) marks_.request = Clock::now();
    return OperatorAppEngine::tuningDataToAudioRawData(playbackPosition, std::move(character), std::move(tuningData),
                                                       textBlockIndex);
  }

 private:
  Marks& marks_;
  Subscription firstNote_;
};

class OneBlock : public PlayTextBlocks {
 public:
  std::vector<int> keyList() const override { return {0}; }
  PlayBlock block(int) const override { return PlayBlock{kText, "ハナ", tuning}; }
  QCoro::Task<void> reanalyze(int) override { co_return; }
  TuningData tuningDataForTTS(int, const std::optional<TuningData>&) const override { return tuning; }
  TuningData tuning;
};

struct World {
  World() {
    const std::string config = "pcm.!default {\n  type file\n  slave { pcm \"nullout\" }\n  file \"" +
                               (fs::path(dir.path().toStdString()) / "played.raw").string() +
                               "\"\n  format \"raw\"\n}\npcm.nullout { type null }\n";
    std::ofstream(fs::path(dir.path().toStdString()) / "asound.conf") << config;
    setenv("ALSA_CONFIG_PATH", (fs::path(dir.path().toStdString()) / "asound.conf").c_str(), 1);
    setenv("JACK_NO_START_SERVER", "1", 1);
    AppVariousPath::init(Folders(dir.path().toStdString()));
    bench::makeLangDictionary(AppVariousPath::defaultDictionaryDir());
    VoiceFolderPlan voice;
    voice.key = "hana";
    voice.displayName = "ハナ";
    voice.illust = IllustStorage::none;
    voice.styles = {VoiceStylePlan{"normal", "ふつう"}};
    std::string error;
    if (!VoiceFolderMaker::make(AppVariousPath::defaultDictionaryDir(), voice, keys, &error)) {
      throw std::runtime_error(error);
    }
    AppModel::Services services{
        log,
        clock,
        quiet,
        quiet,
        texts,
        keys,
        characters,
        playBlocks,
        [this](std::shared_ptr<EngineOperatorSettings> settings) {
          return std::make_unique<TimedEngine>(
              std::make_shared<EngineOperator>(std::make_shared<SilentLog>(), settings, bench::engineLibrary(), clock),
              marks);
        },
        [this] { return std::make_unique<TimedStarter>(marks); },
        kPortAudio,
        [session = std::make_shared<AudioDataConverter::Session>(converter.openSession())] {
          return MorvekSynthesisDataExtension::Resample(
              [session](const std::vector<std::uint8_t>& pcm, int from, int to) {
                return session->resamplingRawData(pcm, from, to);
              });
        },
        nullptr,
        {},
        {}};
    model = std::make_unique<AppModel>(AppSettings{}, std::move(services));
    test::runToEnd(model->init());
    while (!model->areVoicesLoaded()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);

    const Character character{"ハナ", "hana", false, Fusion(), VoiceTuning(), Character::emptyIllust()};
    characters.characterKeyListProvider().init({character});
    auto block = std::make_shared<OneBlock>();
    const auto speaker =
        EngineCharacterFunc::fromCharacter(character, model->dictionary().voiceDictionaryManager().voiceAssetManager());
    block->tuning = *test::runToEnd(model->engine().engineOperator()->textToTuningData(speaker, kText));
    playBlocks.bind(block);
  }

  // One press of play, until the first sample has been written; then stop.
  Marks press() {
    marks = Marks{};
    const auto start = Clock::now();
    test::runToEnd(model->play(PlayRequest{0, 0, 0, std::nullopt}));
    while (!marks.written) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    test::runToEnd(model->playStop());
    pressed = start;
    return marks;
  }

  QTemporaryDir dir;
  SilentLog log;
  QtClock clock;
  Quiet quiet;
  AppLocalizationsJa texts;
  const FileInfoKeySource keys{TAVRIN_VOICE_INFO_KEY_FILE};
  const AudioDataConverter converter{TAVRIN_RESAMPLER};
  Marks marks;
  Clock::time_point pressed;
  CharacterState characters{log};
  Late<PlayTextBlocks> playBlocks{"The text blocks"};
  std::unique_ptr<AppModel> model;
};

double msBetween(Clock::time_point from, const Time& to) {
  return to ? std::chrono::duration<double, std::milli>(*to - from).count() : 0.0;
}

void BM_PressPlayToFirstSample(benchmark::State& state) {
  if (!fs::is_directory("/var/lib/mecab/dic/open-jtalk/naist-jdic") || !fs::exists(kPortAudio)) {
    state.SkipWithError("no system analysis dictionary or PortAudio");
    return;
  }
  World& world = bench::SharedFixtures::get<World>();
  for (int warm = 0; warm < 3; ++warm) world.press();
  double request = 0, engineFirst = 0, firstWrite = 0, written = 0, started = 0;
  for (auto _ : state) {
    const Marks marks = world.press();
    request += msBetween(world.pressed, marks.request);
    engineFirst += marks.request ? msBetween(*marks.request, marks.engineFirst) : 0;
    firstWrite += msBetween(world.pressed, marks.firstWrite);
    written += msBetween(world.pressed, marks.written);
    started += msBetween(world.pressed, marks.started);
    state.SetIterationTime(msBetween(world.pressed, marks.written) / 1000.0);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["to_engine_request_ms"] = request / n;
  state.counters["engine_first_ms"] = engineFirst / n;
  state.counters["to_first_write_ms"] = firstWrite / n;
  state.counters["to_written_ms"] = written / n;
  state.counters["to_started_ms"] = started / n;
  state.counters["over_engine_ms"] = (written - engineFirst) / n;
  state.counters["over_engine_goal_ms"] = 10;
}
BENCHMARK(BM_PressPlayToFirstSample)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace tavrin
