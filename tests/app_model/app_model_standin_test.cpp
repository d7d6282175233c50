#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <QCoro/QCoroTask>

#include "app_model/app_model.h"
#include "app_model/operator_app_engine.h"
#include "app_model/play_text_blocks.h"
#include "app_model_fakes.h"
#include "audio/audio_data_converter.h"
#include "audio/isolate_audio_worker_starter.h"
#include "audio/lip_sync/lip_sync_controller.h"
#include "audio/lip_sync/lip_sync_manager.h"
#include "core/l10n/app_localizations_ja.h"
#include "core/paths/app_various_path.h"
#include "platform/qt_clock.h"
#include "platform/registry.h"
#include "support/core_application.h"
#include "support/manual_clock.h"
#include "support/recording_pipeline.h"
#include "support/seeded_random_source.h"
#include "support/standin_fixture.h"
#include "support/temp_dir.h"
#include "voice/character/character_state.h"
#include "voice/character/engine_character_func.h"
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
    VoiceFolderPlan voice;
    voice.key = "hana";
    voice.displayName = "ハナ";
    voice.illust = IllustStorage::none;
    voice.styles = {VoiceStylePlan{"normal", "ふつう"}};
    std::string error;
    ASSERT_TRUE(VoiceFolderMaker::make(AppVariousPath::defaultDictionaryDir(), voice, keys, &error)) << error;
  }
  void TearDown() override { Registry::reset(); }

  fs::path played() const { return dir.path() / "played.raw"; }

  std::unique_ptr<AppModel> make(AppSettings settings = {}) {
    AppModel::Services services{log,
                                clock,
                                alerts,
                                project,
                                texts,
                                keys,
                                characters,
                                playBlocks,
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
                                lipSync,
                                {},
                                {}};
    return std::make_unique<AppModel>(std::move(settings), std::move(services));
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
  std::shared_ptr<PlaybackLipSync> lipSync;
  CharacterState characters{log};
  Late<PlayTextBlocks> playBlocks{"The text blocks"};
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

// Blocks whose tuning is already absolute: playing reads them as they are.
class StandinBlocks : public PlayTextBlocks {
 public:
  std::vector<int> keyList() const override { return {0, 1, 2}; }
  PlayBlock block(int key) const override { return blocks.at(static_cast<std::size_t>(key)); }
  QCoro::Task<void> reanalyze(int) override { co_return; }
  TuningData tuningDataForTTS(int key, const std::optional<TuningData>&) const override {
    return block(key).diffTuning;
  }
  std::vector<PlayBlock> blocks;
};

// One block synthesised on its own through a pipeline of the test's: its 48000 Hz audio and the
// lip-sync marks of its unit.
struct BlockSpeech {
  std::vector<std::uint8_t> pcm;
  std::vector<LipSyncMarker> markers;
  double unitMsec = 0;
};

// Three blocks played as a range through the real player: the device receives each block's speech,
// in order, and the mouth takes the shapes of their marks in order, then closes.
TEST_F(AppModelStandinTest, ThreeBlocksAreSpokenInOrderWithTheirMouthShapes) {
  test::ManualClock blinkClock;  // the eyes stand still
  test::SeededRandomSource random;
  ImageStateNotifier imageState{blinkClock, random};
  auto lipSyncController = std::make_shared<LipSyncController>(log, imageState);
  lipSync = lipSyncController;
  AppSettings settings;
  // Each block reaches the device whole, so that a slow machine cannot split a block by an underrun.
  settings.general.playMethod = GeneralPlayMethod::waitCompletion;
  auto model = make(settings);
  QCoro::waitFor(model->init());
  ASSERT_TRUE(CoreApplication::processUntil([&] { return model->loadedDicNameList().contains("hana"); },
                                            std::chrono::seconds(60)));

  const Character character{"ハナ", "hana", false, Fusion(), VoiceTuning(), Character::emptyIllust()};
  characters.characterKeyListProvider().init({character});
  auto blocks = std::make_shared<StandinBlocks>();
  const auto speaker =
      EngineCharacterFunc::fromCharacter(character, model->dictionary().voiceDictionaryManager().voiceAssetManager());
  for (const char* text : {"おはようございます。", "いい天気ですね。", "また明日。"}) {
    const auto tuning = QCoro::waitFor(model->engine().engineOperator()->textToTuningData(speaker, text));
    ASSERT_TRUE(tuning && !tuning->sentenceList().empty());
    blocks->blocks.push_back(PlayBlock{text, "ハナ", *tuning});
  }
  playBlocks.bind(blocks);

  std::vector<BlockSpeech> speech(3);
  for (int index = 0; index < 3; ++index) {
    auto calls = std::make_shared<test::PipelineCallLog>();
    AppEngine& engine = model->engine();
    PipelineEngineToAudioAndLipSync pipeline(
        [&engine](EngineOperator::SynthesizedDataCallback callback) {
          return engine.listenSynthesizedData(std::move(callback));
        },
        [this] {
          auto session = std::make_shared<AudioDataConverter::Session>(converter.openSession());
          return MorvekSynthesisDataExtension::Resample(
              [session](const std::vector<std::uint8_t>& pcm, int from, int to) {
                return session->resamplingRawData(pcm, from, to);
              });
        },
        std::make_shared<test::RecordingPlayer>(calls), std::make_shared<test::RecordingLipSync>(calls));
    pipeline.openStream([](PlayingStateSetType) {}, PlaybackStart::blockStart, index, nullptr);
    const PlayBlock& block = blocks->blocks[static_cast<std::size_t>(index)];
    QCoro::waitFor(model->tts().play(0, character, block.diffTuning, index, block.text));
    ASSERT_TRUE(CoreApplication::processUntil([&] { return calls->playedLastChunk(); }, std::chrono::seconds(60)));
    const auto unitEnds = calls->of(test::PipelineCall::Kind::endUnit);
    BlockSpeech& own = speech[static_cast<std::size_t>(index)];
    own = {calls->playedBytes(), calls->markers(), unitEnds.empty() ? 0.0 : unitEnds.back().milliseconds};
    // Each of these runs ended with the run's closing silence; in the range only the last block has it.
    ASSERT_GT(own.pcm.size(), PipelineEngineToAudioAndLipSync::kRunEndSilenceBytes);
    own.pcm.resize(own.pcm.size() - PipelineEngineToAudioAndLipSync::kRunEndSilenceBytes);
    ASSERT_FALSE(own.markers.empty());
  }

  std::vector<MouthType> mouths;
  auto watchingMouth =
      imageState.cell().changed().listen([&](const ImageState& state) { mouths.push_back(state.mouth()); });
  std::vector<PlayingStateType> states;
  auto watching = model->playingStateSubject().listen([&](const PlayingStateType& state) { states.push_back(state); });
  QCoro::waitFor(model->play(PlayRequest{0, 0, 2, std::nullopt}));
  ASSERT_TRUE(CoreApplication::processUntil(
      [&] { return !states.empty() && states.back() == PlayingStateType::complete && !lipSyncController->hasWorker(); },
      std::chrono::seconds(120)));
  EXPECT_TRUE(alerts.errors.empty());

  // Each block's speech, whole and in order, in what the device played.
  std::ifstream file(played(), std::ios::binary);
  const std::vector<std::uint8_t> device((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto from = device.begin();
  for (std::size_t index = 0; index < speech.size(); ++index) {
    const auto found = std::search(from, device.end(), speech[index].pcm.begin(), speech[index].pcm.end());
    ASSERT_NE(found, device.end()) << "block " << index << " is missing or out of order";
    from = found + static_cast<std::ptrdiff_t>(speech[index].pcm.size());
  }

  // The shapes the marks give, unit after unit, then the closing shape of the run's end.
  LipSyncManager expected;
  LipSyncManager::Time now{0};
  for (const BlockSpeech& own : speech) {
    for (const LipSyncMarker& marker : own.markers) expected.takeUp(marker, now);
    now = expected.unitEndTime(own.unitMsec, now);
    expected.addUnit(own.unitMsec);
  }
  std::vector<MouthType> shapes = expected.takeDue(LipSyncManager::Time(std::chrono::hours(1)));
  ASSERT_FALSE(shapes.empty());
  shapes.push_back(MouthType::close);  // the worker's last result
  shapes.push_back(MouthType::close);  // the end of the run
  EXPECT_EQ(mouths, shapes);

  QCoro::waitFor(model->dispose());
}

}  // namespace
}  // namespace tavrin
