/*
 * Builds the editor's backend, connects its parts and takes them down again. init() creates the
 * engine, player, pipeline, speech, dictionary and playback parts in the order of their
 * dependencies, loads the dictionaries and returns shared handles while voices may still be
 * loading. Play requests go to the playback part, and changePlayingState() updates the shared
 * playing state and publishes it. Settings are written to disk and read back on each update.
 * dispose() waits for unfinished voice loading, unloads the dictionaries and ends the engine last.
 */
#include "app_model/app_model.h"
#include "app_model/audio_device_preset.h"

#include <QString>
#include <nlohmann/json.hpp>

#include "audio/pipeline/controller_audio_player.h"
#include "core/app_error.h"
#include "core/environment.h"
#include "core/paths/app_various_path.h"
#include "core/record/record_func.h"
#include "platform/registry.h"
#include "voice/character/character_state.h"
#include "voice/character/engine_character_func.h"

namespace tavrin {

namespace fs = std::filesystem;

namespace {

// Lip sync for runs that have none.
class NoLipSync : public PlaybackLipSync {
 public:
  // Completes at once, so a caller that awaits readiness is not held up.
  QCoro::Task<void> ready() override { co_return; }
  void stop() override {}
  void startUnit() override {}
  void addAll(const std::vector<LipSyncMarker>&) override {}
  void endUnit(double) override {}
  void endLipSync() override {}
};

// Gives no path when this kind of dictionary is switched off, even if the settings still name one;
// an empty string counts as unset.
std::optional<fs::path> storedPath(const UserDataPath& stored, bool enabled) {
  if (!enabled || !stored.path || stored.path->empty()) return std::nullopt;
  return fs::path(*stored.path);
}

// The way back from storedPath(): a disabled kind or a missing path becomes an empty record, which
// clears the stored entry at the next save.
UserDataPath pathRecord(const std::optional<fs::path>& path, bool enabled) {
  if (!enabled || !path) return UserDataPath{};
  return UserDataPath{path->string()};
}

}  // namespace

// Only settings, services and the list of loaded names exist after this; the engine, player and
// other parts stay null until init() builds them.
AppModel::AppModel(AppSettings settings, Services services)
    : settings_(std::move(settings)),
      services_(std::move(services)),
      settingsFile_(AppVariousPath::defaultAppSettingsDir(), services_.log),
      loadedDicNames_(std::make_shared<LoadedDicNameListNotifier>()) {}

AppModel::~AppModel() {
  // A voice load still running refers to the dictionary part; it must not resume into freed parts.
  subscriptions_.clear();
}

template <typename T>
void AppModel::setOnce(T& field, std::unique_ptr<typename T::element_type> value, const char* name) {
  // Other parts keep references to these objects, so replacing one could leave them dangling. A
  // second init() therefore throws at the engine field.
  if (field) throw StateError(std::string("Field '") + name + "' has already been initialized.");
  field = std::move(value);
}

// Built from settings_ on each call, so a changed volume or play method shows at the next read.
// Any play method other than streaming becomes waitCompletion.
SynthesisSettings AppModel::synthesisSettings() const {
  return SynthesisSettings{settings_.general.playMethod == GeneralPlayMethod::streaming
                               ? SynthesisPlayMethod::streaming
                               : SynthesisPlayMethod::waitCompletion,
                           settings_.engineSpecific.morvek.masterVolume};
}

QCoro::Task<AppBackend> AppModel::init() {
  LogSink& log = services_.log;
  log.info("TAVRIN2 Editor Initialize.");
  log.info(std::string("TAVRIN2 Editor Version: ") + kVersion);

  // The engine reads the settings through this model, which outlives it.
  std::shared_ptr<EngineOperatorSettings> settingsView(std::shared_ptr<void>(), this);
  setOnce(engine_, services_.makeEngine(settingsView), "engineOperator");
  if (auto engineOperator = engine_->engineOperator()) Registry::put<EngineOperator>(engineOperator);
  co_await engine_->init();

  setOnce(player_,
          std::make_unique<AudioPlayerController>(
              [this] { onDeviceUnavailable(); }, log, services_.clock, services_.makeAudioWorkerStarter(),
              [path = services_.audioLibraryPath] { return path; }, services_.movedFocus),
          "audioPlayerController");
  Registry::put<AudioPlayerController>(player_);
  // The saved audio choice is applied while playback_ is still null, so no run can start before
  // it.
  AudioDevicePreset::apply(*player_, settings_.general);
  subscriptions_.push_back(player_->playerLibraryUnavailableSubject().listen(
      [this](const fs::path& library, const std::string&) { onLibraryUnavailable(library); }));

  // The lambdas and parts below keep this reference; it stays valid because setOnce() refuses to
  // replace the engine.
  AppEngine& engine = *engine_;
  // The silent version fills in when no lip sync service is given, so the parts below can use
  // lipSync_ without a null check.
  lipSync_ = services_.lipSync ? services_.lipSync : std::make_shared<NoLipSync>();
  pipeline_ = std::make_shared<PipelineEngineToAudioAndLipSync>(
      [&engine](EngineOperator::SynthesizedDataCallback callback) {
        return engine.listenSynthesizedData(std::move(callback));
      },
      services_.openResample, std::make_shared<ControllerAudioPlayer>(*player_), lipSync_);

  // The character lambda reads dictionary_, which is built only in the next step, so it must not
  // be called before that.
  setOnce(tts_,
          std::make_unique<AppModelTTS>(
              engine, log, services_.alerts, services_.texts,
              [this](const Character& character) {
                return EngineCharacterFunc::fromCharacter(character,
                                                          dictionary_->voiceDictionaryManager().voiceAssetManager());
              },
              [this] { endFailedRun(); }),
          "tts");

  setOnce(dictionary_,
          std::make_unique<AppModelDictionary>(AppModelDictionary::Services{
              engine, log, services_.project, services_.infoKeys, services_.alerts, services_.texts, *loadedDicNames_}),
          "dictionary");
  // Comes after the player, lip sync, pipeline, speech and dictionary parts because it takes
  // references to all of them. Until it exists, play requests and stops return without effect.
  playback_ = std::make_unique<AppModelPlayback>(AppModelPlayback::Services{
      log, playingStateManager_, [this](PlayingStateSetType type) { changePlayingState(type); },
      [this]() -> const AppSettings& { return settings_; }, *player_, *lipSync_, *pipeline_, *tts_, engine,
      dictionary_->voiceDictionaryManager().voiceAssetManager(),
      dictionary_->langDictionaryManager().langAssetManager()});
  Registry::put<VoiceAssetManager>(dictionary_->voiceDictionaryManager().sharedVoiceAssetManager());
  Registry::put<LangAssetManager>(dictionary_->langDictionaryManager().sharedLangAssetManager());

  const auto voiceFolders = dictionary_->getVoiceDictionariesPathList();
  const auto langFolders = dictionary_->getLangDictionariesPathList();
  // The voices are only listed here; loading them starts near the end of init(), after the user
  // and language dictionaries.
  const auto voiceAssets = co_await dictionary_->genVoiceAssets(voiceFolders);

  const auto& userdic = settings_.userdic;
  UserDictionaryPaths paths;
  paths.wdic = storedPath(userdic.wdic, Environment::wdic().enabled());
  paths.pdic = storedPath(userdic.pdic, Environment::pdic().enabled());
  paths.sdic = storedPath(userdic.sdic, Environment::sdic().enabled());
  paths.masterWdic = storedPath(userdic.masterWdic, Environment::masterWdic().enabled());
  // The tuning path comes from tuningFileCompatibility2, the same entry that
  // withDictionaryPathsInUse() fills when saving.
  paths.tuningAssets = storedPath(userdic.tuningFileCompatibility2, Environment::tuningAssets().enabled());
  const auto notices = co_await dictionary_->loadUserDictionaries(paths);

  if (Environment::appType() == AppType::ondrel6) {
    fs::path temporary = AppVariousPath::defaultAppSettingsDir() / "TextBlockTemp" / "temp.pdic";
    co_await dictionary_->userDictionariesManager().textBlockPhraseDictionaryManager().load(std::move(temporary));
  }

  const auto langAssets = co_await dictionary_->genLangAssets(langFolders);
  co_await dictionary_->loadLangDictionaries(langAssets);
  const auto versions = co_await dictionary_->getLoadedLangDicVersions();
  std::string versionLines = "Loaded LangDic Versions:\n";
  for (std::size_t i = 0; i < versions.size(); ++i) {
    // The line break goes before each entry except the first, so "a: 1" and "b: 2" give two lines
    // with no empty one at the end.
    versionLines += (i ? "\n" : "") + versions[i].first + ": " + versions[i].second;
  }
  log.info(versionLines);

  // Alerts appear one after another, since each await lasts until the user closes the dialog. The
  // page check is repeated each time because the page may go away in between.
  for (const std::string& notice : notices) {
    if (services_.alerts.isMainPageShown()) co_await services_.alerts.showInfoAlertDialog(notice);
  }

  setOnce(
      externalAudio_,
      std::make_unique<ExternalAudioManager>(engine.externalAudioEngine(), log, AppVariousPath::externalAudioEkdic()),
      "externalAudioManager");
  co_await externalAudio_->load(AppVariousPath::defaultExternalAudioSettingsJson());

  // The task starts running at once but is not awaited, so init() can return while voices load. It
  // is kept so that dispose() can wait for it.
  voiceLoading_.emplace(loadVoices(voiceAssets));

  // Saves the paths really in use after loading, which can differ from the stored ones; a disabled
  // kind ends up with an empty entry.
  writeBackSettings(withDictionaryPathsInUse());

  if (services_.registerExportDialogs) services_.registerExportDialogs();

  // Subscribed at the end of init(), so flags the player sends during the start do not touch the
  // playing state.
  subscriptions_.push_back(player_->playerPlayingStateSubject().listen([this](bool playing) {
    // During a stop the player's false flag would complete a run whose synthesis has ended while
    // the engine's abort is still under way; a run started in that gap would then be marked
    // complete by the stop's own end. The stop completes the run once the abort is done.
    if (playback_ && playback_->isStopping()) return;
    changePlayingState(playing ? PlayingStateSetType::audioPlay : PlayingStateSetType::audioStop);
  }));
  co_return AppBackend{engine_, engine_->engineOperator(), player_,
                       dictionary_->voiceDictionaryManager().sharedVoiceAssetManager(),
                       dictionary_->langDictionaryManager().sharedLangAssetManager()};
}

// The list is taken by value because this coroutine can outlive the local variable in init() that
// it comes from.
QCoro::Task<void> AppModel::loadVoices(std::vector<VoiceAsset> assets) {
  LoadedDicNameListNotifier& loaded = *loadedDicNames_;
  AppModelDictionary::OnVoiceLoaded onLoaded = [&loaded](const VoiceAsset& asset) {
    loaded.addDicName(asset.dicName());
  };
  co_await dictionary_->loadVoiceDictionaries(std::move(onLoaded), std::move(assets));
  // Stays false if loading throws; dispose() reads it to decide whether it still has to wait.
  voicesLoaded_ = true;
}

// Copies settings_ and replaces only the user dictionary entries with the paths the managers
// report. With wdic enabled and its manager at "/d/a.wdic" that path is stored; with wdic disabled
// the entry is empty. There is no null check, so dictionary_ must exist.
AppSettings AppModel::withDictionaryPathsInUse() const {
  auto& managers = dictionary_->userDictionariesManager();
  AppUserDictionary userdic;
  userdic.wdic = pathRecord(managers.wordDictionaryManager().path(), Environment::wdic().enabled());
  userdic.pdic = pathRecord(managers.phraseDictionaryManager().path(), Environment::pdic().enabled());
  userdic.sdic = pathRecord(managers.symbolPauseDictionaryManager().path(), Environment::sdic().enabled());
  // The master-word dictionary and tuning assets are not built; their entries stay empty.
  userdic.masterWdic = UserDataPath{};
  userdic.tuningFile = UserDataPath{};
  userdic.tuningFileCompatibility2 =
      pathRecord(managers.tuningAssetsManager().filePath(), Environment::tuningAssets().enabled());
  return RecordFunc::with(settings_, &AppSettings::userdic, userdic);
}

// The model and the settings are passed as parameters, not captured: a coroutine keeps its
// parameters in its frame, while captures would die with the temporary lambda.
void AppModel::writeBackSettings(AppSettings settings) {
  // Nothing waits for this write; it runs to its end on the event loop.
  [](AppModel* model, AppSettings s) -> QCoro::Task<void> { co_await model->updateAppSettings(std::move(s)); }(
                                         this, std::move(settings));
}

QCoro::Task<void> AppModel::updateAppSettings(AppSettings settings) {
  services_.log.info("Update settings.");
  settingsFile_.write(settings);
  // settings_ takes what the file yields, not the argument, so memory and disk agree. Nothing
  // suspends between the write and this read, so no other task on this thread can slip in.
  settings_ = settingsFile_.load();
  co_return;
}

// Publishes the state the manager arrives at, not the requested type, and does so on each call,
// even if the state did not change.
void AppModel::changePlayingState(PlayingStateSetType type) {
  playingStateManager_.changePlayingState(type);
  playingStateSubject_.publish(playingStateManager_.state());
}

// A request that arrives before init() has built playback_ is dropped, not queued.
QCoro::Task<void> AppModel::play(PlayRequest request) {
  if (!playback_) co_return;
  co_await playback_->play(services_.playBlocks.get(), services_.characters, request);
}

QCoro::Task<void> AppModel::playByTuningData(int playbackPosition, Character character, TuningData tuningData) {
  if (!playback_) co_return;
  co_await playback_->playByTuningData(playbackPosition, std::move(character), std::move(tuningData));
}

QCoro::Task<void> AppModel::playStop() {
  if (!playback_) co_return;
  co_await playback_->playStop();
}

// A player that is ready counts as active just like one that is playing; before the player exists
// the answer is false.
bool AppModel::isPlayerActive() const {
  if (!player_) return false;
  const AudioPlayerState state = player_->playerState();
  return state == AudioPlayerState::ready || state == AudioPlayerState::playing;
}

// Falls back from the chosen device to the system default. If the default was already in use there
// is nothing left to try, so the user is only told. Should the default fail after a fallback, the
// next call takes that first branch, and the switching ends there.
void AppModel::onDeviceUnavailable() {
  playingStateManager_.init();
  if (player_->useDefaultDevice()) {
    // The user chose no device: the system has none that plays, and the setting stays as it is.
    services_.log.error("No audio output device can be used");
    auto alert = services_.alerts.showInfoAlertDialog(services_.texts.messageNoAudioOutputDevice().toStdString());
    return;
  }
  const std::string device = settings_.general.audioDevice.name;
  services_.log.error("Audio device cannot be used: " + device);
  // The alert is not awaited, so the switch to the default device below goes ahead while the
  // dialog is still open.
  auto alert = services_.alerts.showInfoAlertDialog(
      services_.texts.messageAudioDeviceUnavailable(QString::fromStdString(device)).toStdString());
  writeBackSettings(
      RecordFunc::with(settings_, &AppSettings::general, &AppSettingsGeneral::usedDefaultAudioDevice, true));
  player_->setUseDefaultDevice(true);
}

void AppModel::onLibraryUnavailable(const fs::path& library) {
  // The device is not at fault: the saved choice stays.
  playingStateManager_.init();
  services_.log.error("Audio output library cannot be loaded: " + library.string());
  services_.alerts.showErrorAlertDialog(
      services_.texts.messageAudioLibraryUnavailable(QString::fromStdString(library.string())).toStdString());
}

// Given to the speech part as its callback for failed runs. The stream and the player are stopped
// before this method changes the state; if synthesisStop alone still leaves the state processing,
// a further stop ends it.
void AppModel::endFailedRun() {
  pipeline_->closeStream();
  player_->stop();
  changePlayingState(PlayingStateSetType::synthesisStop);
  if (playingStateManager_.isProcessing()) changePlayingState(PlayingStateSetType::stop);
}

QCoro::Task<void> AppModel::dispose() {
  // The flag is set before the first await, so a second call made during the shutdown returns at
  // once. Without an engine there is nothing to take down.
  if (disposed_ || !engine_) co_return;
  disposed_ = true;
  // The paths are saved unless project file config is enabled and the open project is an exported
  // one, which keeps that project's paths out of the settings.
  const bool keepPaths = !Environment::projectFileConfig().enabled() || !services_.project.isExportedProject();
  if (keepPaths && dictionary_) writeBackSettings(withDictionaryPathsInUse());
  // Has to follow the save above, which reads the tuning path from this same manager.
  if (dictionary_) co_await dictionary_->userDictionariesManager().tuningAssetsManager().clear();
  if (Environment::appType() == AppType::ondrel6) {
    // Error codes are used instead of exceptions, so a folder that cannot be deleted is logged and
    // the shutdown goes on.
    std::error_code error;
    const fs::path folder = AppVariousPath::textBlockTemporaryDir();
    if (fs::exists(folder, error)) {
      fs::remove_all(folder, error);
      if (error) {
        services_.log.error("Failed to delete temporary directory: " + folder.string() + ", Error: " + error.message());
      }
    }
  }
  // Voices still loading are queued behind the unloading otherwise, and would stay loaded.
  if (voiceLoading_ && !voicesLoaded_) co_await *voiceLoading_;
  if (dictionary_) {
    // Language and voice names share one list, so the engine gets a single unload request.
    std::vector<std::string> keys;
    for (const auto& asset : dictionary_->langDictionaryManager().langAssetManager().langAssetList()) {
      keys.push_back(asset.dicName());
    }
    for (const auto& asset : dictionary_->voiceDictionaryManager().voiceAssetManager().voiceAssetList()) {
      keys.push_back(asset.dicName());
    }
    co_await engine_->unloadDics(keys);
  }
  if (externalAudio_) co_await externalAudio_->unloadEkdic();
  // Dropped before the player stops, so its last playing flag no longer reaches
  // changePlayingState().
  subscriptions_.clear();
  if (pipeline_) pipeline_->closeStream();
  if (player_) player_->stop();
  // The engine ends last because the unloading above still needs it.
  co_await engine_->dispose();
  services_.log.info("TAVRIN2 Editor Close.");
}

}  // namespace tavrin
