/*
 * Checks how an AppModel starts up, stores its settings, plays and shuts down, with fakes in place
 * of the engine, alerts, project and audio workers. A test builds the model with make, runs init
 * to its end and then acts as the audio side by answering the worker's commands itself. The log,
 * alerts and engine fakes write to one shared trace, so the order of events across them can be
 * compared. Paths must point at the temporary folder before a model is made, and the model must be
 * gone before the registry is reset.
 */
#include "app_model/app_model.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>

#include "app_model/settings/app_settings_func.h"
#include "app_model_fakes.h"
#include "audio/scripted_audio_worker.h"
#include "core/app_error.h"
#include "core/l10n/app_localizations_ja.h"
#include "core/paths/app_various_path.h"
#include "platform/registry.h"
#include "support/core_application.h"
#include "support/manual_clock.h"
#include "support/recording_log.h"
#include "support/temp_dir.h"
#include "voice/file_info_key_source.h"
#include "voice_folder_maker.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;
using test::CoreApplication;
using test::inOrder;
using Level = LogSink::Level;

// Blocks until the task has finished and hands back its result, so a test body can stay an
// ordinary function.
template <typename T>
T run(QCoro::Task<T> task) {
  return QCoro::waitFor(std::move(task));
}

// The task's failure, caught inside a coroutine (waitFor does not return one that failed at once).
template <typename T>
std::exception_ptr failureOf(QCoro::Task<T> task) {
  std::exception_ptr failure;
  // The task and the output are parameters rather than captures, so the coroutine frame itself
  // holds them. The reference to failure stays valid because waitFor returns only after this
  // coroutine has ended.
  auto catching = [](QCoro::Task<T> inner, std::exception_ptr& out) -> QCoro::Task<void> {
    try {
      co_await std::move(inner);
    } catch (...) {
      out = std::current_exception();
    }
  };
  QCoro::waitFor(catching(std::move(task), failure));
  return failure;
}

// The model over fakes of the engine, alerts and project, with scripted audio
// workers, in a temporary application-support folder holding one language dictionary and no voices.
class AppModelTest : public ::testing::Test {
 protected:
  // The application object comes first because waitFor runs a Qt event loop. The paths are set
  // next, since langDir depends on them, and the dictionary file must be in place before a test
  // calls init.
  void SetUp() override {
    CoreApplication::ensure();
    AppVariousPath::init(test::FolderPathService(dir.path()));
    fs::create_directories(AppVariousPath::langDir() / "standard");
    test::TempDir::writeFile(AppVariousPath::langDir() / "standard" / "standard.vaxoldic", "{}");
  }
  // A test may already have disposed the model; a second dispose adds nothing to the trace, so it
  // can be called here again. The model goes before the registry is cleared because init registers
  // parts of the model there.
  void TearDown() override {
    if (model) run(model->dispose());
    model.reset();
    Registry::reset();
  }

  // Builds a model on the fixture's own fakes, which stay within reach of the test:
  // project.exported can still be changed after this call and dispose will see it. A second call
  // would destroy the earlier model without disposing it.
  AppModel& make(AppSettings settings = {}) {
    AppModel::Services services{log,
                                clock,
                                alerts,
                                project,
                                texts,
                                keys,
                                characters,
                                playBlocks,
                                [this](std::shared_ptr<EngineOperatorSettings> settingsView) {
                                  // Kept so that a test can ask what the engine would read from
                                  // the current settings.
                                  engineSettings = settingsView;
                                  auto made = std::make_unique<test::FakeAppEngine>(trace);
                                  // The plain pointer is taken before ownership moves to the
                                  // model, and it is valid only as long as that engine lives.
                                  engine = made.get();
                                  return made;
                                },
                                [this] { return std::make_unique<test::ScriptedAudioWorkerStarter>(workers); },
                                "/lib/libportaudio.so",
                                [] {
                                  // Resampling hands the samples back unchanged, so no real
                                  // converter is involved.
                                  return MorvekSynthesisDataExtension::Resample(
                                      [](const std::vector<std::uint8_t>& pcm, int, int) { return pcm; });
                                },
                                nullptr,
                                {},
                                [this] { trace.push_back("exportDialogs.register"); }};
    model = std::make_unique<AppModel>(std::move(settings), std::move(services));
    return *model;
  }

  // Reads the file from disk afresh, so a test can compare what was stored with what the model
  // holds in memory. It has its own silent log, which keeps these reads out of the trace. Loading
  // creates a default file when there is none, so this call can itself write.
  AppSettings fileSettings() const {
    return AppSettingsFunc(AppVariousPath::defaultAppSettingsDir(), settingsLog).load();
  }

  // The worker started last. Calling back on an empty vector is undefined, so a player has to be
  // created first.
  test::ScriptedAudioWorker& worker() { return *workers.back(); }

  // Starts the model with the saved device "USB Speakers" chosen and opens a run on it.
  AudioPlayerController& startRunOnSavedDevice() {
    AppSettings settings;
    settings.general.usedDefaultAudioDevice = false;
    settings.general.audioDevice.index = 3;
    settings.general.audioDevice.name = "USB Speakers";
    run(make(settings).init());
    AudioPlayerController& player = model->audioPlayerController();
    { auto task = player.createPlayer(); }
    // The task from createPlayer was dropped without waiting for it, because the reply to "init"
    // comes later from the test. Nothing has been answered when this helper returns, so the caller
    // decides how opening the device turns out.
    player.setDevice("low", 100);
    return player;
  }

  test::TempDir dir;
  // Shared by the log, alerts, engine and export dialogs. It is declared before the fakes that are
  // built on it.
  test::Trace trace;
  test::TraceLog log{trace};
  test::ManualClock clock;
  test::FakeAlerts alerts{trace};
  test::FakeProject project;
  AppLocalizationsJa texts;
  // The tests also build their voice folders with this source, so the model reads them with the
  // same keys they were written with.
  FileInfoKeySource keys{TAVRIN_TEST_VOICE_INFO_KEY_FILE};
  mutable test::SilentLog settingsLog;
  // Shared ownership keeps a worker available to the test even after the player has let go of it.
  std::vector<std::shared_ptr<test::ScriptedAudioWorker>> workers;
  // Null until the factory in make has run; the model owns the engine.
  test::FakeAppEngine* engine = nullptr;
  std::shared_ptr<EngineOperatorSettings> engineSettings;
  test::SilentLog characterLog;
  CharacterState characters{characterLog};
  // The fixture never binds it, so AppModel::play fails here with an error that contains this
  // text.
  Late<PlayTextBlocks> playBlocks{"The text blocks"};
  // Declared last so that it is destroyed first, while the fakes it works with still exist.
  std::unique_ptr<AppModel> model;
};

// The expected entries mix the log, the engine and the export dialogs: the engine starts before
// any dictionary is loaded, the language comes before the external audio dictionary, and the
// dialogs are registered after the settings update.
TEST_F(AppModelTest, InitStartsEverythingInStartUpOrder) {
  run(make().init());
  EXPECT_TRUE(inOrder(
      trace,
      {"log: TAVRIN2 Editor Initialize.", "log: TAVRIN2 Editor Version: 2.14.1", "engine.init",
       "log: Dictionary Directory :\n Voice : ", "log: Dictionary Directory :\n    Lang : ",
       "log: TAVRIN2 Editor Dictionary loading...\n Word : ", "log: TAVRIN2 Editor Dictionary loading...\n Phrase : ",
       "log: TAVRIN2 Editor Dictionary loading...\n SymbolPause : ", "engine.loadLangDic standard",
       "log: Loaded LangDic Versions:\nstandard: 1.0.0", "log: ExternalAudioSettings not found. Create new file.",
       "engine.loadUserDic external_audio.ekdic", "log: Voice Asset List is empty.", "log: Update settings.",
       "exportDialogs.register"}))
      << ::testing::PrintToString(trace);
  // The fixture creates no voice folder; that gives only a warning and init still finishes.
  EXPECT_TRUE(log.containsText(Level::warning, "Voice folder is not exist."));
}

TEST_F(AppModelTest, InitHandsTheBackendOverRegistersTheSingleInstancesAndRunsOnce) {
  AppModel& appModel = make();
  // The backend must lead to the very objects the model uses, not to second instances, which is
  // why addresses are compared below.
  const AppBackend backend = run(appModel.init());
  EXPECT_EQ(backend.engine.get(), &appModel.engine());
  EXPECT_EQ(backend.engineOperator, nullptr);  // the fake engine has none
  EXPECT_EQ(backend.player.get(), &appModel.audioPlayerController());
  EXPECT_EQ(backend.voices.get(), &appModel.dictionary().voiceDictionaryManager().voiceAssetManager());
  EXPECT_EQ(backend.langs.get(), &appModel.dictionary().langDictionaryManager().langAssetManager());
  EXPECT_EQ(&Registry::get<AudioPlayerController>(), &appModel.audioPlayerController());
  EXPECT_EQ(&Registry::get<VoiceAssetManager>(), &appModel.dictionary().voiceDictionaryManager().voiceAssetManager());
  EXPECT_EQ(&Registry::get<LangAssetManager>(), &appModel.dictionary().langDictionaryManager().langAssetManager());
  // The model's own parts are reached through the model, not looked up.
  EXPECT_FALSE(Registry::contains<AppEngine>());
  EXPECT_FALSE(Registry::contains<LoadedDicNameListNotifier>());
  EXPECT_FALSE(Registry::contains<ExternalAudioManager>());
  EXPECT_FALSE(Registry::contains<PipelineEngineToAudioAndLipSync>());
  const std::exception_ptr failure = failureOf(appModel.init());
  // Stops here when there is no failure, because rethrowing a null exception_ptr is undefined.
  ASSERT_TRUE(failure) << "a second init must fail";
  try {
    std::rethrow_exception(failure);
  } catch (const StateError& error) {
    // An exception of another type would not be caught here and would fail the test.
    EXPECT_NE(std::string(error.what()).find("engineOperator"), std::string::npos);
  }
}

// The page binds its text blocks after the model is made; a run asked for before then is a fault
// of the start-up order and says what was missing.
TEST_F(AppModelTest, PlayingBeforeTheTextBlocksAreBoundFailsNamingThem) {
  run(make().init());
  // init does not bind playBlocks, so this request meets the unbound value.
  const std::exception_ptr failure = failureOf(model->play(PlayRequest{0, 0, 0, std::nullopt}));
  ASSERT_TRUE(failure) << "a run without text blocks must fail";
  try {
    std::rethrow_exception(failure);
  } catch (const LateBindingError& error) {
    EXPECT_NE(std::string(error.what()).find("The text blocks"), std::string::npos) << error.what();
  }
}

// Three stored paths that no longer exist: one notice each, in the order word, phrase,
// symbol-pause, and the settings afterwards name the defaults actually loaded.
TEST_F(AppModelTest, MissingStoredDictionaryPathsGiveNoticesAndFallBackToTheDefaults) {
  AppSettings settings;
  // The folder "gone" is never created, so all three stored paths miss.
  settings.userdic.wdic.path = dir.path() / "gone" / "user.wdic";
  settings.userdic.pdic.path = dir.path() / "gone" / "user.pdic";
  settings.userdic.sdic.path = dir.path() / "gone" / "user.sdic";
  run(make(settings).init());

  ASSERT_EQ(alerts.infos.size(), 3u);
  // The first notice is compared in full: it names the missing file and then the default path used
  // in its place.
  EXPECT_EQ(alerts.infos[0], "単語辞書 (\"" + (dir.path() / "gone" / "user.wdic").string() +
                                 "\") が見つかりませんでした。\n\n参照パスを以下に変更します。\n \"" +
                                 AppVariousPath::wdicPath().string() + "\"");
  // rfind with position 0 can match only at the start, so this checks the opening words of the
  // notice.
  EXPECT_EQ(alerts.infos[1].rfind("フレーズ辞書 (", 0), 0u);
  EXPECT_EQ(alerts.infos[2].rfind("記号ポーズ辞書 (", 0), 0u);
  // The notices fall between loading the language and loading the external audio dictionary.
  EXPECT_TRUE(inOrder(trace, {"log: Loaded LangDic Versions:", "alert.info", "alert.info", "alert.info",
                              "engine.loadUserDic external_audio.ekdic"}));
  // The file and the model's own settings must both name the defaults, otherwise the next start
  // would look for the missing files again.
  const AppSettings written = fileSettings();
  EXPECT_EQ(written.userdic.wdic.path, AppVariousPath::wdicPath());
  EXPECT_EQ(written.userdic.pdic.path, AppVariousPath::pdicPath());
  EXPECT_EQ(written.userdic.sdic.path, AppVariousPath::sdicPath());
  EXPECT_EQ(model->appSettings().userdic.wdic.path, AppVariousPath::wdicPath());
}

TEST_F(AppModelTest, NoticesAreDroppedOnceTheMainPageIsGone) {
  AppSettings settings;
  settings.userdic.wdic.path = dir.path() / "gone.wdic";
  // Set before init, because the notice about the missing dictionary is raised while init runs.
  // Init must still finish when the notice cannot be shown.
  alerts.shown = false;
  run(make(settings).init());
  EXPECT_TRUE(alerts.infos.empty());
}

// expected is empty when the default device is in use, which the player reports as no selected
// device.
struct DeviceCase {
  const char* name;
  bool usedDefault;
  std::optional<AudioDeviceInfo> expected;
};

class AppModelDeviceTest : public AppModelTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(AppModelDeviceTest, TheSavedDeviceIsUsedOnlyWhenTheDefaultIsNot) {
  AppSettings settings;
  // Both cases save the same device and differ only in this flag, so a saved device has to be
  // ignored while the default is chosen.
  settings.general.usedDefaultAudioDevice = GetParam().usedDefault;
  settings.general.audioDevice.index = 3;
  settings.general.audioDevice.name = "USB Speakers";
  run(make(settings).init());
  EXPECT_EQ(model->audioPlayerController().useDefaultDevice(), GetParam().usedDefault);
  EXPECT_EQ(model->audioPlayerController().selectedDevice(), GetParam().expected);
}

// The test sets only an index and a name, so the expected device carries -1, -1.0 and an empty
// text in its other fields.
INSTANTIATE_TEST_SUITE_P(Devices, AppModelDeviceTest,
                         ::testing::Values(DeviceCase{"default", true, std::nullopt},
                                           DeviceCase{"saved", false,
                                                      AudioDeviceInfo(3, "USB Speakers", -1, -1.0, "")}),
                         [](const auto& info) { return std::string(info.param.name); });

// The saved device fails to open at the start of a run: the user is told which device, the
// settings switch to the default device, and the next run opens the default device.
TEST_F(AppModelTest, AnUnusableSavedDeviceSwitchesToTheDefault) {
  AudioPlayerController& player = startRunOnSavedDevice();
  EXPECT_EQ(AudioCommandFunc::name(worker().commands.back()), "setDevice");
  // The replies follow the order of the steps: the library starts, then opening the device fails
  // with a negative result.
  worker().reply(PortAudioResult("init", 0));
  worker().reply(PortAudioResult("setDevice", -9996));

  ASSERT_EQ(alerts.infos.size(), 1u);
  EXPECT_NE(alerts.infos[0].find("\u3000デバイス: USB Speakers"), std::string::npos);
  EXPECT_TRUE(fileSettings().general.usedDefaultAudioDevice);
  EXPECT_TRUE(model->appSettings().general.usedDefaultAudioDevice);
  // The failed open must also end the run, because a state left at playing would block later
  // playback.
  EXPECT_EQ(model->playingStateManager().state(), PlayingStateType::complete);

  { auto task = player.createPlayer(); }
  player.setDevice("low", 100);
  // This run gets no reply; the command alone shows which device would be opened.
  EXPECT_EQ(AudioCommandFunc::name(worker().commands.back()), "setDefaultDevice");
}

// Guards the fault where a system without any output device was reported as the user's chosen
// device being unusable, with the internal placeholder name for a device.
TEST_F(AppModelTest, NoOutputDeviceAtAllIsSaidAsSuchAndTheSettingStays) {
  // The default settings use the default device, so the player sends setDefaultDevice instead of
  // setDevice.
  run(make().init());
  AudioPlayerController& player = model->audioPlayerController();
  { auto task = player.createPlayer(); }
  player.setDevice("low", 100);
  EXPECT_EQ(AudioCommandFunc::name(worker().commands.back()), "setDefaultDevice");
  worker().reply(PortAudioResult("init", 0));
  worker().reply(PortAudioResult("setDefaultDevice", -1, -1, -1));  // paNoDevice

  ASSERT_EQ(alerts.infos.size(), 1u);
  // The exact match already rules out any added device name; the next check states the forbidden
  // placeholder openly.
  EXPECT_EQ(alerts.infos[0], texts.messageNoAudioOutputDevice().toStdString());
  EXPECT_EQ(alerts.infos[0].find(AudioDeviceInfo::kUnknownDeviceName), std::string::npos);
  EXPECT_EQ(model->playingStateManager().state(), PlayingStateType::complete);
  EXPECT_TRUE(player.useDefaultDevice());
}

// Guards the fault where a missing PortAudio library was taken for an unusable device and the
// saved device was switched away at every start.
TEST_F(AppModelTest, AMissingAudioLibraryIsReportedAndTheSavedDeviceStays) {
  AudioPlayerController& player = startRunOnSavedDevice();
  // The failure answers "init" itself, so no device was tried and nothing is known about the saved
  // one.
  worker().reply(PortAudioResult("init", PortAudioResult::kLibraryUnavailable, -1, -1, "cannot open"));

  // This is an error, not the notice used for an unusable device, and it names the library path
  // passed in make.
  ASSERT_EQ(alerts.errors.size(), 1u);
  EXPECT_NE(alerts.errors[0].find("/lib/libportaudio.so"), std::string::npos);
  EXPECT_TRUE(alerts.infos.empty());
  // The user's choice must survive in three places: the model's settings, the file and the player.
  EXPECT_FALSE(model->appSettings().general.usedDefaultAudioDevice);
  EXPECT_FALSE(fileSettings().general.usedDefaultAudioDevice);
  EXPECT_FALSE(player.useDefaultDevice());
  EXPECT_TRUE(log.containsText(Level::error, "/lib/libportaudio.so"));
}

TEST_F(AppModelTest, UpdatedSettingsAreWhatTheFileGivesBack) {
  run(make().init());
  AppSettings changed = model->appSettings();
  changed.general.latencyValue = 250;
  // This change does not survive: writing stores the current version, so "0.9" comes back as
  // "1.6".
  changed.version = "0.9";
  changed.userdic.masterWdic.path = "/memory/only.wdic";  // never stored
  run(model->updateAppSettings(changed));
  // After an update the model holds what a fresh load gives, not the object it was passed.
  EXPECT_EQ(model->appSettings(), fileSettings());
  EXPECT_EQ(model->appSettings().general.latencyValue, 250);
  EXPECT_EQ(model->appSettings().version, "1.6");
  EXPECT_FALSE(model->appSettings().userdic.masterWdic.path.has_value());
}

TEST_F(AppModelTest, TheEngineReadsPlayMethodAndMasterVolumeFromTheCurrentSettings) {
  run(make().init());
  AppSettings changed = model->appSettings();
  changed.general.playMethod = GeneralPlayMethod::waitCompletion;
  changed.engineSpecific.morvek.masterVolume = 2.5;
  run(model->updateAppSettings(changed));
  // engineSettings was handed over when the engine was made, yet it has to show values changed
  // later. A copy taken at that time would still hold the old ones.
  EXPECT_EQ(engineSettings->synthesisSettings(), (SynthesisSettings{SynthesisPlayMethod::waitCompletion, 2.5}));
}

// keepsProjectPath says whether the path loaded during the test ends up in the settings file.
struct DisposeCase {
  const char* name;
  bool exported;
  bool keepsProjectPath;
};

class AppModelDisposeTest : public AppModelTest, public ::testing::WithParamInterface<DisposeCase> {};

// An exported project loads its own dictionaries; closing it must not make them the user's.
TEST_P(AppModelDisposeTest, DisposeWritesTheDictionaryPathsBackUnlessTheProjectIsExported) {
  run(make().init());
  const fs::path projectWdic = dir.path() / "project" / "project.wdic";
  // The lambda captures nothing: the model and the path are parameters, so the coroutine frame
  // holds them while load is awaited.
  run([](AppModel& m, fs::path p) -> QCoro::Task<void> {
    co_await m.dictionary().userDictionariesManager().wordDictionaryManager().load(p);
  }(*model, projectWdic));
  project.exported = GetParam().exported;
  run(model->dispose());
  // For an exported project the file still names the default path, not project.wdic.
  EXPECT_EQ(fileSettings().userdic.wdic.path, GetParam().keepsProjectPath ? projectWdic : AppVariousPath::wdicPath());
}

INSTANTIATE_TEST_SUITE_P(Projects, AppModelDisposeTest,
                         ::testing::Values(DisposeCase{"ownProject", false, true},
                                           DisposeCase{"exportedProject", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppModelTest, DisposeUnloadsLanguagesBeforeVoicesInOneRequestAndRunsOnce) {
  // The voices go into the default dictionary folder before init, so that init finds them there.
  for (const char* key : {"voiceA", "voiceB"}) {
    VoiceFolderPlan voice;
    voice.key = key;
    voice.displayName = key;
    voice.illust = IllustStorage::none;
    voice.styles = {VoiceStylePlan{"normal", "ふつう"}};
    std::string error;
    ASSERT_TRUE(VoiceFolderMaker::make(AppVariousPath::defaultDictionaryDir(), voice, keys, &error)) << error;
  }
  run(make().init());
  // Voices may still be loading when init returns, so the event loop runs until they are in.
  // Otherwise the unload request below might not name them.
  ASSERT_TRUE(CoreApplication::processUntil([&] { return model->areVoicesLoaded(); }));
  EXPECT_TRUE(model->loadedDicNameList().contains("voiceA"));

  // Drops the start-up entries, so that only what dispose does is compared.
  trace.clear();
  run(model->dispose());
  // The language and both voices must share a single unloadDics entry, language first. The engine
  // itself is disposed only after its user dictionary is unloaded.
  EXPECT_TRUE(inOrder(trace, {"engine.unloadDics standard voiceA voiceB", "engine.unloadUserDic external_audio.ekdic",
                              "engine.dispose", "log: TAVRIN2 Editor Close."}))
      << ::testing::PrintToString(trace);
  trace.clear();
  // The second call must leave no entry; TearDown depends on this when a test has disposed the
  // model itself.
  run(model->dispose());
  EXPECT_TRUE(trace.empty());
}

// Guards the fault where a failed synthesis was raised to the fatal-error handler and the run never
// ended: the playing state stayed "playing" and every later playback was refused.
TEST_F(AppModelTest, AFailedSynthesisEndsTheRunAndTellsTheUser) {
  run(make().init());
  std::vector<PlayingStateType> states;
  auto watching = model->playingStateSubject().listen([&](const PlayingStateType& s) { states.push_back(s); });
  AudioPlayerController& player = model->audioPlayerController();
  // The state is started by hand because the test drives the player directly instead of going
  // through AppModel::play, which would need bound text blocks.
  model->changePlayingState(PlayingStateSetType::playStart);
  { auto task = player.createPlayer(); }
  player.setDevice("low", 100);
  player.ready({0});
  // The replies let the run start normally: the library starts, the default device opens, then the
  // stream starts.
  worker().reply(PortAudioResult("init", 0));
  worker().reply(PortAudioResult("setDefaultDevice", 0, 0, 12));
  worker().reply(PortAudioResult("start", 0));
  AppModel* self = model.get();
  model->pipeline().openStream([self](PlayingStateSetType type) { self->changePlayingState(type); },
                               PlaybackStart::blockStart, 0, nullptr);
  // Without this check, the final test for complete could pass on a run that never began.
  ASSERT_EQ(model->playingStateManager().state(), PlayingStateType::playing);

  // Set only now, so everything before ran normally and the failure comes from synthesis alone.
  engine->synthesisResult = TesmoErrorCode::formatError;
  const Character character{"ハナ", "hana", false, Fusion(), VoiceTuning(), Character::emptyIllust()};
  run(model->tts().play(0, character, TuningData(SentenceList{Sentence()}), 0, std::string("こんにちは")));

  // The failure must undo the whole run: state complete, stream closed, worker gone and exactly
  // one error shown.
  EXPECT_EQ(model->playingStateManager().state(), PlayingStateType::complete);
  EXPECT_FALSE(model->pipeline().isStreamOpen());
  EXPECT_FALSE(player.hasWorker());
  EXPECT_EQ(alerts.errors.size(), 1u);
  // The subject may deliver its last state only once the event loop runs, so the test waits for
  // it. The empty check keeps back from being called on an empty vector.
  ASSERT_TRUE(
      CoreApplication::processUntil([&] { return !states.empty() && states.back() == PlayingStateType::complete; }));
}

// A dropped voice whose key another folder already provides used to be found only after copying
// and loading, and then ended in an "Unknown Error." at the fatal-error handler.
TEST_F(AppModelTest, ADroppedVoiceWhoseKeyAnotherFolderProvidesIsRefusedBeforeCopying) {
  const fs::path elsewhere = dir.path() / "elsewhere";
  const fs::path download = dir.path() / "download";
  // Both folders get a complete voice with the same key, and both lie outside the application's
  // own voice folder.
  for (const fs::path& base : {elsewhere, download}) {
    VoiceFolderPlan voice;
    voice.key = "voiceA";
    voice.displayName = "voiceA";
    voice.illust = IllustStorage::none;
    voice.styles = {VoiceStylePlan{"normal", "ふつう"}};
    std::string error;
    ASSERT_TRUE(VoiceFolderMaker::make(base, voice, keys, &error)) << error;
  }
  run(make().init());
  auto& voices = model->dictionary().voiceDictionaryManager();
  // Registers the voice from elsewhere first, so the key is already taken when the other copy is
  // dropped.
  ASSERT_EQ(voices.genVoiceAssets({(elsewhere / "Voice" / "voiceA").string()}).size(), 1u);

  run(model->dictionary().onSystemDictionaryDropped({download / "Voice" / "voiceA"}));
  // Nothing may be copied, and the key must still lead to the file in the first folder.
  EXPECT_FALSE(fs::exists(AppVariousPath::voiceDir() / "voiceA"));
  EXPECT_EQ(voices.voiceAssetManager().at("voiceA").dicPath(),
            (elsewhere / "Voice" / "voiceA" / "voiceA.vaxovdic").string());
  ASSERT_EQ(alerts.errors.size(), 1u);
  EXPECT_NE(alerts.errors[0].find("voiceA"), std::string::npos);
  EXPECT_TRUE(log.containsText(Level::debug, "voice asset が重複しています。"));
}

}  // namespace
}  // namespace tavrin
