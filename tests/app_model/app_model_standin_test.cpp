#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <QCoro/QCoroTask>

#include "app_model/app_model.h"
#include "voice/character/engine_character_func.h"
#include "app_model/operator_app_engine.h"
#include "app_model_fakes.h"
#include "audio/audio_data_converter.h"
#include "audio/isolate_audio_worker_starter.h"
#include "core/app_various_path.h"
#include "core/l10n/app_localizations_ja.h"
#include "engine/operator/standin_fixture.h"
#include "platform/qt_clock.h"
#include "platform/registry.h"
#include "support/core_application.h"
#include "support/temp_dir.h"
#include "voice/file_info_key_source.h"
#include "voice_folder_maker.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;
using test::CoreApplication;

constexpr const char* kPortAudio = "/usr/lib/x86_64-linux-gnu/libportaudio.so.2";

// The whole model on the stand-in engine, a stand-in voice and the system's PortAudio, whose
// default ALSA device writes what it plays to a file, in a temporary application-support folder.
class AppModelStandinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::is_directory(test::StandinFixture::kSystemDictionary)) GTEST_SKIP() << "no system analysis dictionary";
    if (!fs::exists(kPortAudio)) GTEST_SKIP() << "PortAudio is not installed";
    CoreApplication::ensure();
    const std::string config = "pcm.!default {\n  type file\n  slave { pcm \"nullout\" }\n  file \"" +
                               played().string() + "\"\n  format \"raw\"\n}\npcm.nullout { type null }\n";
    test::TempDir::writeFile(dir.path() / "asound.conf", config);
    setenv("ALSA_CONFIG_PATH", (dir.path() / "asound.conf").c_str(), 1);
    setenv("JACK_NO_START_SERVER", "1", 1);

    AppVariousPath::init(test::FolderPathService(dir.path()));
    test::StandinFixture::makeLangDictionary(AppVariousPath::defaultDictionaryDir(), "standard");
    VoiceFolderSpec voice;
    voice.key = "hana";
    voice.displayName = "ハナ";
    voice.illust = IllustStorage::none;
    voice.styles = {VoiceStyleSpec{"normal", "ふつう"}};
    std::string error;
    ASSERT_TRUE(VoiceFolderMaker::make(AppVariousPath::defaultDictionaryDir(), voice, keys, &error)) << error;
  }
  void TearDown() override { Registry::reset(); }

  fs::path played() const { return dir.path() / "played.raw"; }

  std::unique_ptr<AppModel> make() {
    AppModel::Services services{log,
                                clock,
                                alerts,
                                project,
                                texts,
                                keys,
                                [this](std::shared_ptr<EngineOperatorSettings> settings) {
                                  engineLog = std::make_shared<test::TraceLog>(trace);
                                  auto engineOperator = std::make_shared<EngineOperator>(
                                      engineLog, settings, TAVRIN_STANDIN_ENGINE_PATH, clock);
                                  return std::make_unique<OperatorAppEngine>(engineOperator);
                                },
                                [] { return std::make_unique<IsolateAudioWorkerStarter>(); },
                                kPortAudio,
                                [this] {
                                  auto session = std::make_shared<AudioDataConverter::Session>(converter.openSession());
                                  return MorvekSynthesisDataExtension::Resample(
                                      [session](const std::vector<std::uint8_t>& pcm, int from, int to) {
                                        return session->resamplingRawData(pcm, from, to);
                                      });
                                },
                                nullptr,
                                {},
                                {}};
    return std::make_unique<AppModel>(AppSettings{}, std::move(services));
  }

  test::TempDir dir;
  test::Trace trace;
  test::TraceLog log{trace};
  std::shared_ptr<test::TraceLog> engineLog;
  QtClock clock;
  test::FakeAlerts alerts{trace};
  test::FakeProject project;
  AppLocalizationsJa texts;
  FileInfoKeySource keys{TAVRIN_TEST_VOICE_INFO_KEY_FILE};
  const AudioDataConverter converter{TAVRIN_RESAMPLER};
};

TEST_F(AppModelStandinTest, InitSpeaksOneTextIntoTheDeviceAndDisposeLeavesNothingRunning) {
  auto model = make();
  QCoro::waitFor(model->init());
  ASSERT_TRUE(CoreApplication::processUntil([&] { return model->loadedDicNameList().contains("hana"); },
                                            std::chrono::seconds(60)));
  std::vector<PlayingStateType> states;
  auto watching = model->playingStateSubject().listen([&](const PlayingStateType& state) { states.push_back(state); });

  const Character character{"ハナ", "hana", false, Fusion(), VoiceTuning(), Character::emptyIllust()};
  const std::string text = "今日はいい天気です。";
  auto* engineOperator = model->engine().engineOperator().get();
  std::weak_ptr<EngineOperator> weakOperator = model->engine().engineOperator();
  ASSERT_NE(engineOperator, nullptr);
  const auto speaker =
      EngineCharacterFunc::fromCharacter(character, model->dictionary().voiceDictionaryManager().voiceAssetManager());
  const auto tuning = QCoro::waitFor(engineOperator->textToTuningData(speaker, text));
  ASSERT_TRUE(tuning.has_value());
  ASSERT_FALSE(tuning->sentenceList().empty());

  // A run as playing a block does it: a fresh worker, the stream, the pipeline, then the request.
  AudioPlayerController& player = model->audioPlayerController();
  model->changePlayingState(PlayingStateSetType::playStart);
  QCoro::waitFor(player.createPlayer());
  player.setDevice("low", 100);
  player.ready({0});
  AppModel* self = model.get();
  model->pipeline().openStream([self](PlayingStateSetType type) { self->changePlayingState(type); },
                               PlaybackStart::blockStart, 0, engineLog);
  QCoro::waitFor(model->tts().play(0, character, *tuning, 0, text));
  ASSERT_TRUE(CoreApplication::processUntil(
      [&] { return !states.empty() && states.back() == PlayingStateType::complete; }, std::chrono::seconds(60)));
  EXPECT_EQ(states.front(), PlayingStateType::ready);
  EXPECT_NE(std::find(states.begin(), states.end(), PlayingStateType::playing), states.end());
  EXPECT_TRUE(alerts.errors.empty());

  // Half a second of speech at least, as 16-bit mono at 48000 Hz.
  ASSERT_TRUE(CoreApplication::processUntil([&] {
    std::error_code error;
    return fs::file_size(played(), error) > 48000 && !error;
  }));

  QCoro::waitFor(model->dispose());
  EXPECT_FALSE(player.hasWorker());
  EXPECT_TRUE(test::inOrder(trace, {"log: TAVRIN2 Editor Close."}));
  model.reset();
  // The registry keeps the engine operator for the process's life; once it lets go, nothing else
  // holds it (its worker thread is joined with it). Idle OpenMP threads of the stand-in's
  // resampling library stay, as they do for any user of it.
  Registry::reset();
  EXPECT_TRUE(weakOperator.expired()) << weakOperator.use_count();
}

}  // namespace
}  // namespace tavrin
