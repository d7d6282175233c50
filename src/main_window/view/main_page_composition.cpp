#include "main_window/view/main_page_composition.h"

#include <QApplication>
#include <QDateTime>
#include <QToolButton>
#include <QUrl>

#include "app_model/operator_app_engine.h"
#include "app_settings_dialog/view/app_settings_dialog_view.h"
#include "audio/audio_data_converter.h"
#include "audio/isolate_audio_worker_starter.h"
#include "audio/lip_sync/lip_sync_controller.h"
#include "characters/character_list_menu_controller.h"
#include "characters/illust_icons.h"
#include "characters/text_pane_character_list.h"
#include "characters/view/add_new_character.h"
#include "characters/view/character_list_main.h"
#include "characters/view/character_pane_services.h"
#include "characters/view/illust_character_icon_source.h"
#include "controls/theme.h"
#include "controls/view/icon_factory.h"
#include "controls/view/loading_widget.h"
#include "controls/view/navigator_overlay.h"
#include "core/environment.h"
#include "core/l10n/app_localizations.h"
#include "core/l10n/localized_text.h"
#include "core/log/my_logger.h"
#include "core/log/my_logger_log_sink.h"
#include "core/paths/app_various_path.h"
#include "environment_file/view/environment_file_dialogs.h"
#include "illust/pane/illust_controller.h"
#include "illust/view/change_illust_dialog.h"
#include "illust/view/desktop_folder_opener.h"
#include "illust/view/illust_main.h"
#include "main_window/app_main_editor_controller.h"
#include "main_window/dictionary_drop_handler.h"
#include "main_window/export_audio_all_button_controller.h"
#include "main_window/host_folder_path_service.h"
#include "main_window/main_window_config.h"
#include "main_window/main_window_texts.h"
#include "main_window/menu_bar_commands.h"
#include "main_window/pane_activation_status.h"
#include "main_window/pane_proportions.h"
#include "main_window/player/app_model_command_playback.h"
#include "main_window/player/text_block_play_source.h"
#include "main_window/tesmo_api.h"
#include "main_window/view/about_box.h"
#include "main_window/view/export_audio_all_button.h"
#include "main_window/view/main_editor.h"
#include "main_window/view/main_page_adapters.h"
#include "main_window/view/main_page_dialogs.h"
#include "main_window/view/my_menu_bar.h"
#include "main_window/view/player/audio_player_button.h"
#include "main_window/window_frame.h"
#include "notices/view/notification_composition.h"
#include "platform/detached_task.h"
#include "platform/host/host_services.h"
#include "platform/qt_clock.h"
#include "platform/random_source.h"
#include "platform/registry.h"
#include "project/app_model_export.h"
#include "project/app_model_tts_export.h"
#include "project/character_settings_project_file.h"
#include "project/combined_export_file.h"
#include "project/naming_rule_store.h"
#include "project/project_folder_export.h"
#include "project/view/export_dialogs.h"
#include "text_blocks/queued_frame_scheduler.h"
#include "text_blocks/text_block_store.h"
#include "text_blocks/view/text_editor_main.h"
#include "text_blocks/voice_character_readiness.h"
#include "tuning_editor/serif_tuning_bar_commands.h"
#include "tuning_editor/serif_tuning_controller.h"
#include "tuning_editor/text_block_controller_selection.h"
#include "tuning_editor/view/serif_tuning_main.h"
#include "user_dictionary_editor/user_dictionary_edit_main_controller.h"
#include "user_dictionary_editor/view/user_dictionary_dialog.h"
#include "voice/character/character_func.h"
#include "voice/character/character_settings_manager.h"
#include "voice/character/character_state.h"
#include "voice/installed_info_key_source.h"

namespace tavrin {

namespace fs = std::filesystem;

namespace {

// Addresses of the online guides opened from the Help menu.
constexpr const char* userManualUrl = "https://www.vaxo.example/tavrin2/manual/";
constexpr const char* illustPackageManualUrl = "https://www.vaxo.example/tavrin2/illust-package-guide/";

// The text pane's key commands through the command interface.
class TextFieldCommandsAdapter : public TextFieldCommands {
 public:
  explicit TextFieldCommandsAdapter(TesmoAPI& api) : api_(api) {}
  void playbackAndStop() override { startDetached(ignore(api_.playbackAndStop())); }
  void continuousPlaybackAndStop() override { startDetached(ignore(api_.continuousPlaybackAndStop())); }
  void undoTuningData() override { api_.undoTuningData(); }
  void redoTuningData() override { api_.redoTuningData(); }

  static QCoro::Task<void> ignore(QCoro::Task<CommandResult> task) { co_await std::move(task); }

 private:
  TesmoAPI& api_;
};

// The log of the page's objects: once the close sequence has closed the log, later entries (from
// objects shutting down) are dropped instead of refused.
class PageLogSink : public LogSink {
 public:
  explicit PageLogSink(std::shared_ptr<MyLogger> logger) : logger_(std::move(logger)), sink_(logger_) {}
  void write(Level level, const std::string& message) override {
    if (!closed_) sink_.write(level, message);
  }
  void close() {
    closed_ = true;
    logger_->close();
  }

 private:
  std::shared_ptr<MyLogger> logger_;
  MyLoggerLogSink sink_;
  bool closed_ = false;
};

// The tuning bar's commands: Play, Export, Undo and Redo are the commands of the "チューニング" menu;
// Stop is the player's stop, which no busy command may hold back.
class TuningBarCommandsAdapter : public SerifTuningBarCommands {
 public:
  TuningBarCommandsAdapter(TesmoAPI& api, PlaybackControl& playback) : api_(api), playback_(playback) {}
  QCoro::Task<void> play() override { return TextFieldCommandsAdapter::ignore(api_.playbackAndStop()); }
  QCoro::Task<void> playStop() override { return playback_.playStop(); }
  QCoro::Task<void> exportSelectedAudio() override {
    return TextFieldCommandsAdapter::ignore(api_.showExportAudioDialog());
  }
  void undo() override { api_.undoTuningData(); }
  void redo() override { api_.redoTuningData(); }

 private:
  TesmoAPI& api_;
  PlaybackControl& playback_;
};

class IllustStyleAdapter : public IllustStyleLink {
 public:
  void setController(IllustController* controller) { controller_ = controller; }
  void setStyle(const std::string&) override {
    if (controller_) controller_->setStyle();
  }

 private:
  IllustController* controller_ = nullptr;
};

}  // namespace

// Everything the page makes, in the order it is made; members go in reverse.
struct MainPageComposition::Objects : MenuBarCommands {
  explicit Objects(HostServices& host) : host(host) {}
  // The overlay refers to the navigator.
  ~Objects() override { delete overlay; }

  HostServices& host;
  QtClock clock;
  SystemRandomSource random;
  std::shared_ptr<MyLogger> logger;
  std::unique_ptr<PageLogSink> log;
  Navigator navigator;
  QPointer<NavigatorOverlay> overlay;
  std::unique_ptr<LoadingController> loading;
  std::unique_ptr<MainPageDialogs> dialogs;
  CommandBusyFlag commandBusy;
  PaneEnableStatusNotifier panes;
  std::unique_ptr<PaneProportions> proportions;
  std::unique_ptr<CharacterState> characters;
  std::unique_ptr<CharacterSettingsManager> characterFiles;
  std::unique_ptr<InstalledInfoKeySource> infoKeys;
  // Joined to the illustration's image state once the illustration controller exists.
  std::shared_ptr<LateLipSync> lipSync = std::make_shared<LateLipSync>();
  std::shared_ptr<AppModel> appModel;
  AppModelGetter model = [this]() -> AppModel* { return appModel.get(); };
  std::unique_ptr<LateTextBlockEngine> engine;
  std::unique_ptr<TextBlockStore> store;
  std::shared_ptr<ProjectController> project;
  std::unique_ptr<ProjectAdapter> projectState;
  std::unique_ptr<ProjectDictionariesAdapter> projectDictionaries;
  std::shared_ptr<CharacterListController> characterList;
  std::unique_ptr<PlaybackAdapter> playback;
  std::unique_ptr<AppModelCommandPlayback> commandPlayback;
  std::unique_ptr<AudioDataConverter> converter;
  LateExportSynthesizer exportSynthesizer;
  std::unique_ptr<AppModelTtsExport> exportTts;
  std::unique_ptr<CombinedExportFile> combiner;
  std::unique_ptr<AppModelNamingRuleStore> namingRules;
  std::unique_ptr<ExportDialogs> exportDialogs;
  std::unique_ptr<LoadingExportProgress> exportProgress;
  std::unique_ptr<AppModelExport> exporter;
  std::unique_ptr<AppModelCommandExport> commandExport;
  std::unique_ptr<ProjectFolderExport> projectFolder;
  std::unique_ptr<EnvironmentFileDialogs> environmentFiles;
  std::unique_ptr<NotificationComposition> notices;
  QueuedFrameScheduler frames;
  std::shared_ptr<TextBlockController> textBlocks;
  std::unique_ptr<SelectedBlockCharacterAdapter> selectedBlock;
  std::unique_ptr<TextBlockPlaySource> playSource;
  std::shared_ptr<IllustController> illust;
  IllustStyleAdapter illustStyle;
  std::shared_ptr<AppMainEditorController> mainEditor;
  std::unique_ptr<CommandTextPaneAdapter> commandTextPane;
  std::unique_ptr<CommandCharactersAdapter> commandCharacters;
  std::unique_ptr<CommandDictionariesAdapter> commandDictionaries;
  std::unique_ptr<TextBlockControllerSelection> selection;
  std::shared_ptr<SerifTuningController> serifTuning;
  std::unique_ptr<TesmoAPI> api;
  std::unique_ptr<TextFieldCommandsAdapter> fieldCommands;
  std::unique_ptr<TuningBarCommandsAdapter> tuningCommands;
  std::unique_ptr<DictionaryDropHandler> dropHandler;
  std::unique_ptr<ExportAudioAllButtonController> exportAll;
  // Made after start-up, once the voices are known.
  std::unique_ptr<TextPaneCharacterList> textPaneCharacters;
  std::unique_ptr<VoiceCharacterReadiness> readiness;
  IllustModelIcons illustIcons;
  std::unique_ptr<IllustCharacterIconSource> icons;
  std::unique_ptr<CharacterListMenuController> characterMenu;
  std::unique_ptr<CharacterTuningServices> characterTuning;
  DesktopFolderOpener folderOpener;
  std::unique_ptr<ChangeIllustDialog::Services> changeIllust;
  std::unique_ptr<CharacterPaneServices> characterPane;
  std::unique_ptr<TextEditorServices> textEditor;
  QPointer<MyMenuBar> menuBar;
  QPointer<ExportAudioAllButton> exportAllButton;
  QPointer<AudioPlayerButton> playerButton;
  AppSettings loadedSettings;
  std::vector<Subscription> subscriptions;
  // Kept for the whole run, so that the dialog reopens where it was left.
  std::shared_ptr<UserDictionaryEditMainController> dictionaryEditor;
  std::unique_ptr<UserDictionaryDialog> dictionaryDialog;

  const AppLocalizations& texts() const { return AppLocalizations::of(); }
  const VoiceAssetManager& voices() { return appModel->dictionary().voiceDictionaryManager().voiceAssetManager(); }
  const LangAssetManager& langs() { return appModel->dictionary().langDictionaryManager().langAssetManager(); }

  MenuEnablingInputs menuInputs() {
    return MenuEnablingInputs{.menuBar = panes.status().menuBar,
                              .isPlaying = playback->isPlaying(),
                              .hasVoice = commandCharacters->hasInstalledVoiceDictionary(),
                              .isExportedProject = projectState->isExportedProject()};
  }

  bool isExportAllEnabled() {
    if (!appModel) return false;
    std::vector<ExportAllBlock> blocks;
    for (const TextBlock& block : store->itemList()) {
      const Character* character = characters->characterMap().find(block.characterKey());
      ExportAllBlock entry;
      entry.hasText = !block.text().empty();
      if (character != nullptr) {
        entry.characterAvailable = CharacterFunc::isAvailable(*character, voices(), langs());
        entry.vaxovdicKeyList = CharacterFunc::getVaxovdicKeyList(*character, voices());
      }
      blocks.push_back(std::move(entry));
    }
    return ExportAudioAllButtonController::isEnabled(blocks, appModel->loadedDicNameList().value());
  }

  // MenuBarCommands
  void run(MenuCommand command, std::optional<int> characterIndex) override {
    using C = MenuCommand;
    auto detach = [](QCoro::Task<CommandResult> task) {
      startDetached(TextFieldCommandsAdapter::ignore(std::move(task)));
    };
    switch (command) {
      case C::newProject:
        startDetached(project->newProject());
        break;
      case C::openProject:
        startDetached(project->openProject());
        break;
      case C::saveProject:
        startDetached([](ProjectController& p) -> QCoro::Task<void> { co_await p.saveProject(); }(*project));
        break;
      case C::saveProjectAs:
        startDetached(project->saveProjectAs());
        break;
      case C::closeApp:
        startDetached(closeApp());
        break;
      case C::assignCharacter:
        api->assignCharacterToSelectedTextBlock(characterIndex);
        break;
      case C::createCharacter:
        detach(api->showAddNewCharacterPresetDialog());
        break;
      case C::duplicateCharacter:
        detach(api->duplicateCharacterPreset());
        break;
      case C::deleteCharacter:
        detach(api->deleteCharacterPreset());
        break;
      case C::continuousPlayback:
        detach(api->continuousPlaybackAndStop());
        break;
      case C::batchExport:
        detach(api->showBatchExportAudioDialog());
        break;
      case C::batchExportSelect:
        api->bootBlockSelectMode();
        break;
      case C::playback:
        detach(api->playbackAndStop());
        break;
      case C::exportAudio:
        detach(api->showExportAudioDialog());
        break;
      case C::undo:
        api->undoTuningData();
        break;
      case C::redo:
        api->redoTuningData();
        break;
      case C::userDictionary:
        detach(api->showUserDictionaryDialog());
        break;
      case C::userManual:
        host.urlLauncher.openUrl(QUrl(QString::fromLatin1(userManualUrl)));
        break;
      case C::illustPackageManual:
        host.urlLauncher.openUrl(QUrl(QString::fromLatin1(illustPackageManualUrl)));
        break;
      case C::versionInformation:
        showAbout();
        break;
      case C::exportProjectAs:
        startDetached(exportProjectAs());
        break;
      case C::applicationSettings:
        startDetached(showAppSettings());
        break;
      case C::importEnvironmentFile:
        startDetached(environmentFiles->showImportDialog());
        break;
      case C::exportEnvironmentFile:
        startDetached(environmentFiles->showExportDialog());
        break;
      case C::updatesAndNotices:
        startDetached(notices->showInformationWindow(texts().menuLabelUpdatesAndNotices()));
        break;
    }
  }

  QCoro::Task<void> exportProjectAs() {
    // Built as a named value before the co_await: an aggregate temporary handed to a coroutine
    // inside a co_await expression is destroyed twice by GCC 12.
    ExportDialogs::ProjectExport target{
        .project = *project,
        .dictionaries = *projectDictionaries,
        .appType = Environment::appType(),
        .extension = Environment::projectFileConfig().extension(),
        .exportProjectFolder =
            [this](fs::path folder, ProjectSetting setting, std::string fileName) {
              return api->exportProjectFolder(std::move(folder), std::move(setting), std::move(fileName));
            },
    };
    co_await exportDialogs->exportProjectAs(std::move(target));
  }

  // The export-all button's export: holds the command busy flag and stops playback first.
  QCoro::Task<void> exportAudioAllFromButton() {
    try {
      co_await exporter->commandExportAudioAll(std::nullopt);
    } catch (const std::exception& error) {
      log->error(std::string("Export of the blocks failed: ") + error.what());
    }
  }

  QCoro::Task<void> closeApp() {
    if (playback->isPlaying()) co_await playback->playStop();
    // Through the window's own close, so the intercepted close sequence runs.
    if (QWidget* window = host.view->window()) window->close();
  }

  QCoro::Task<void> showAppSettings() {
    AppSettingsDialogOpening opening{
        .appModel = *appModel,
        .navigator = navigator,
        .clock = clock,
        .rebuildWidgets = [this] { mainEditor->rebuildWidgets(); },
        .showNamingRuleEditor = [this] { return exportDialogs->namingRuleEditor().showDialog(); },
        .appType = Environment::appType(),
    };
    co_await showAppSettingsDialog(std::move(opening));
  }

  void showAbout() { (new AboutBox(host.view->window()))->open(); }
};

MainPageComposition::MainPageComposition(HostServices& host, QWidget* page)
    : host_(host), page_(page), objects_(std::make_unique<Objects>(host)) {
  Objects& o = *objects_;
  o.logger = Registry::find<MyLogger>();
  if (!o.logger) {
    o.logger = MyLogger::create(HostFolderPathService(host.folders));
    Registry::put<MyLogger>(o.logger);
  }
  o.log = std::make_unique<PageLogSink>(o.logger);
  o.overlay = new NavigatorOverlay(o.navigator, host.view);
  o.loading = std::make_unique<LoadingController>(o.navigator);
  o.dialogs = std::make_unique<MainPageDialogs>(o.navigator, *o.loading, o.clock);
  o.dialogs->setAnchor(page);
}

void MainPageComposition::closeAllDialogs() { objects_->navigator.shutDown(); }

MainPageComposition::~MainPageComposition() {
  // Commands waiting on a dialog resume when it closes: they must find their objects alive.
  closeAllDialogs();
  // Lip sync sets the illustration's image state, which goes with the illustration controller.
  objects_->lipSync->attach(nullptr);
  // What was registered refers to objects that go now.
  Registry::remove<PlayTextBlocks>();
  Registry::remove<SerifTuningController>();
  if (objects_->store) objects_->store->setTuningPane(nullptr);
  Registry::remove<MainEditorController>();
  Registry::remove<AppMainEditorController>();
  Registry::remove<IllustController>();
  Registry::remove<TextBlockController>();
  Registry::remove<CharacterListController>();
  Registry::remove<ProjectController>();
  Registry::remove<CharacterState>();
  Registry::remove<LoadingController>();
  Registry::remove<UserDictionaryEditMainController>();
  Registry::remove<AppModel>();
  // Registered by the application model's start; they refer to this page's log and services.
  Registry::remove<AppEngine>();
  Registry::remove<EngineOperator>();
  Registry::remove<AudioPlayerController>();
  Registry::remove<PipelineEngineToAudioAndLipSync>();
  Registry::remove<LoadedDicNameListNotifier>();
  Registry::remove<VoiceAssetManager>();
  Registry::remove<LangAssetManager>();
  objects_->subscriptions.clear();
}

void MainPageComposition::initPaths() { AppVariousPath::init(HostFolderPathService(host_.folders)); }

AppSettings MainPageComposition::loadSettings() {
  Objects& o = *objects_;
  o.loadedSettings = AppSettingsFunc(AppVariousPath::defaultAppSettingsDir(), *o.log).load();
  o.proportions = std::make_unique<PaneProportions>(o.loadedSettings.view.window);
  return o.loadedSettings;
}

void MainPageComposition::createAppModel(const AppSettings& settings) {
  Objects& o = *objects_;
  o.characters = std::make_unique<CharacterState>(*o.log);
  o.characterFiles = std::make_unique<CharacterSettingsManager>(*o.log);
  o.infoKeys = std::make_unique<InstalledInfoKeySource>(AppVariousPath::defaultAppSettingsDir());
  o.projectState = std::make_unique<ProjectAdapter>([&o] { return o.project.get(); });
  LogSink& log = *o.log;
  Clock& clock = o.clock;
  o.appModel = std::make_shared<AppModel>(
      settings, AppModel::Services{
                    .log = log,
                    .clock = clock,
                    .alerts = *o.dialogs,
                    .project = *o.projectState,
                    .texts = AppLocalizations::of(),
                    .infoKeys = *o.infoKeys,
                    .makeEngine =
                        [&log, &clock](std::shared_ptr<EngineOperatorSettings> engineSettings) {
                          std::shared_ptr<LogSink> engineLog(std::shared_ptr<void>(), &log);
                          return std::make_unique<OperatorAppEngine>(std::make_shared<EngineOperator>(
                              engineLog, std::move(engineSettings), AppVariousPath::defaultAppDynamicLibrary(), clock));
                        },
                    .makeAudioWorkerStarter = [] { return std::make_unique<IsolateAudioWorkerStarter>(); },
                    .audioLibraryPath = AppVariousPath::defaultAudioDynamicLibrary(),
                    // One resampling session for every run: opening the resampler library and faulting in
                    // its buffers at each run would delay the first audio of the run.
                    .openResample =
                        [session = std::make_shared<AudioDataConverter::Session>(
                             AppVariousPath::defaultResamplerDynamicLibrary())] {
                          return MorvekSynthesisDataExtension::Resample(
                              [session](const std::vector<std::uint8_t>& pcm, int inRate, int outRate) {
                                return session->resamplingRawData(pcm, inRate, outRate);
                              });
                        },
                    .lipSync = o.lipSync,
                    .movedFocus =
                        [&o](int index) {
                          if (o.textBlocks) o.textBlocks->focusIndexSubject().publish(index);
                        },
                    .registerExportDialogs = {},
                });
  Registry::put<AppModel>(o.appModel);
  createUserDictionaryEditor();
  Registry::put<CharacterState>(std::shared_ptr<CharacterState>(std::shared_ptr<void>(), o.characters.get()));
  Registry::put<LoadingController>(std::shared_ptr<LoadingController>(std::shared_ptr<void>(), o.loading.get()));
  o.engine = std::make_unique<LateTextBlockEngine>(o.model);
  o.store = std::make_unique<TextBlockStore>(TextBlockStore::Services{
      .log = log,
      .characters = *o.characters,
      .engine = *o.engine,
      .maxUndoHistoryCount = [&o] { return o.appModel->appSettings().tuning.maxUndoHistoryCount; },
  });
}

void MainPageComposition::createProjectController() {
  Objects& o = *objects_;
  o.projectDictionaries = std::make_unique<ProjectDictionariesAdapter>(o.model);
  o.project = std::make_shared<ProjectController>(
      ProjectController::Services{
          .log = *o.log,
          .screen = *o.dialogs,
          .window = host_.window,
          .fileDialogs = host_.fileDialogs,
          .textBlocks = *o.store,
          .characters = *o.characters,
          .engine = *o.engine,
          .dictionaries = *o.projectDictionaries,
          .makeCharacterFile =
              [&o](const std::string& projectFilePath, const std::string& storedPath) {
                return std::make_unique<CharacterSettingsProjectFile>(
                    CharacterSettingsController::Services{*o.log, *o.characters, *o.characterList, *o.store, o.voices(),
                                                          *o.characterFiles},
                    *o.dialogs, projectFilePath, storedPath);
              },
          .isJapanese = [] { return LocalizedTextFunc::screensAreJapanese(); },
          .now = [] { return std::chrono::system_clock::now(); },
      },
      ProjectController::Config{Environment::appType(), Environment::projectFileConfig().extension()});
  Registry::put<ProjectController>(o.project);
}

void MainPageComposition::createNotificationController() {
  Objects& o = *objects_;
  o.notices = std::make_unique<NotificationComposition>(NotificationComposition::Services{
      .clock = o.clock,
      .navigator = o.navigator,
      .urlLauncher = host_.urlLauncher,
      .address = QUrl(QString::fromLatin1(TAVRIN_CONFIG_INFORMATION_SETTINGS_URL)),
      .limits = {},
      .currentSettings = [&o] { return o.appModel->appSettings(); },
      .updateAppSettings = [&o](AppSettings settings) { return o.appModel->updateAppSettings(std::move(settings)); },
      .runningVersion = AppModel::kVersion,
  });
}

void MainPageComposition::createCharacterListController(const CharacterListFilterState& filterState) {
  Objects& o = *objects_;
  o.characterList = std::make_shared<CharacterListController>(
      CharacterListController::Services{.log = *o.log, .characters = *o.characters}, filterState);
  Registry::put<CharacterListController>(o.characterList);
}

void MainPageComposition::createTextBlockController() {
  Objects& o = *objects_;
  o.playback = std::make_unique<PlaybackAdapter>(o.model);
  o.commandPlayback = std::make_unique<AppModelCommandPlayback>(*o.appModel);
  createExport();
  o.textBlocks = std::make_shared<TextBlockController>(TextBlockController::Services{
      .store = *o.store,
      .characters = *o.characters,
      .engine = *o.engine,
      .log = *o.log,
      .clock = o.clock,
      .frames = o.frames,
      .project = *o.projectState,
      .panes = o.panes,
      .commandBusy = o.commandBusy,
      .playback = *o.playback,
      .exporter = *o.exporter,
  });
  Registry::put<TextBlockController>(o.textBlocks);
  o.selectedBlock = std::make_unique<SelectedBlockCharacterAdapter>(*o.textBlocks, *o.store);
  // What the application model's play reads.
  o.playSource = std::make_unique<TextBlockPlaySource>(*o.textBlocks, *o.characters);
  Registry::put<PlayTextBlocks>(std::shared_ptr<PlayTextBlocks>(std::shared_ptr<void>(), o.playSource.get()));
}

void MainPageComposition::createExport() {
  Objects& o = *objects_;
  LogSink& log = *o.log;
  auto saveWave = [&o] { return o.appModel->appSettings().saveWave; };
  auto projectName = [&o] {
    const auto path = o.project ? o.project->projectFilePath() : std::nullopt;
    return path ? path->stem().string() : std::string();
  };
  auto now = [] { return std::optional<QDateTime>(QDateTime::currentDateTime()); };
  o.namingRules = std::make_unique<AppModelNamingRuleStore>(*o.appModel);
  o.exportDialogs = makeExportDialogs(ExportDialogs::Services{
      .clock = o.clock,
      .navigator = o.navigator,
      .fileDialogs = host_.fileDialogs,
      .namingRules = *o.namingRules,
      .log = log,
      .documentsFolder = [&host = host_] { return host.folders.documents().value_or(QString()); },
      .isJapanese = [] { return LocalizedTextFunc::screensAreJapanese(); },
  });
  o.converter = std::make_unique<AudioDataConverter>(AppVariousPath::defaultResamplerDynamicLibrary());
  o.exportTts = std::make_unique<AppModelTtsExport>(
      AppModelTtsExport::Services{o.exportSynthesizer, o.exportDialogs->alerts(), *o.converter, log, saveWave});
  o.combiner = std::make_unique<CombinedExportFile>(
      CombinedExportFile::Services{o.exportDialogs->alerts(), log, saveWave, projectName, now});
  o.exportProgress = std::make_unique<LoadingExportProgress>(*o.loading);
  o.exporter = std::make_unique<AppModelExport>(AppModelExport::Services{
      .store = *o.store,
      .selectedIndex = [&o] { return o.textBlocks->getSelectedIndex(); },
      .characters = *o.characters,
      .isNotAvailable =
          [&o](const Character& character) { return !CharacterFunc::isAvailable(character, o.voices(), o.langs()); },
      .tts = *o.exportTts,
      .combiner = *o.combiner,
      .dialogs = *o.exportDialogs,
      .alerts = o.exportDialogs->alerts(),
      .progress = *o.exportProgress,
      .keyboard = host_.keyboardState,
      .clock = o.clock,
      .log = log,
      .settings = saveWave,
      .projectName = projectName,
      .now = now,
      .temporaryDirectory =
          [&host = host_] {
            const auto folder = host.folders.temporary();
            return folder ? fs::path(folder->toStdString()) : fs::temp_directory_path();
          },
      .commandBusy = o.commandBusy,
      .playback = *o.playback,
  });
  o.commandExport = std::make_unique<AppModelCommandExport>(*o.exporter);
}

// The main tuning pane's controller; the text blocks' history and re-analysis reach the pane through
// it. The pane itself is not drawn yet, so its redraw does nothing.
void MainPageComposition::createSerifTuningController() {
  Objects& o = *objects_;
  o.selection = std::make_unique<TextBlockControllerSelection>(*o.textBlocks);
  o.serifTuning = std::make_shared<SerifTuningController>(*o.selection);
  o.store->setTuningPane(o.serifTuning.get());
  Registry::put<SerifTuningController>(o.serifTuning);
}

// The illustration controller needs the installed voices, which the application model lists only
// once it has started; it is made right after that (see initAppModel).
void MainPageComposition::createIllustController() {}

void MainPageComposition::createMainEditorController() {
  Objects& o = *objects_;
  o.mainEditor = std::make_shared<AppMainEditorController>(AppMainEditorController::Services{
      .rebuildCharacterList = [&o] { o.characterList->rebuildWidgets(); },
      .rebuildTextBlocks = [&o] { o.textBlocks->rebuildWidgets(); },
      .rebuildSerifTuning = [&o] { o.serifTuning->rebuildWidgets(); },
  });
  Registry::put<AppMainEditorController>(o.mainEditor);
  Registry::put<MainEditorController>(std::static_pointer_cast<MainEditorController>(o.mainEditor));
  o.dialogs->setRebuildWidgets([&o] { o.mainEditor->rebuildWidgets(); });

  o.commandTextPane = std::make_unique<CommandTextPaneAdapter>(*o.textBlocks);
  o.commandCharacters = std::make_unique<CommandCharactersAdapter>(*o.characterList, o.model, *o.projectState);
  o.commandDictionaries = std::make_unique<CommandDictionariesAdapter>(o.model);
  o.projectFolder = std::make_unique<ProjectFolderExport>(
      ProjectFolderExport::Services{
          .isBusy = o.commandBusy,
          .log = *o.log,
          .characterSettings = [&o] { return o.project->characterSettings(); },
          .projectFilePath = [&o] { return o.project->projectFilePath(); },
          .dictionaries = [&o]() -> ProjectDictionaries* { return o.projectDictionaries.get(); },
      },
      Environment::appType());
  o.api = std::make_unique<TesmoAPI>(TesmoAPI::Services{
      .isBusy = o.commandBusy,
      .textPane = *o.commandTextPane,
      .tuningPane = *o.serifTuning,
      .panes = o.panes,
      .playback = *o.commandPlayback,
      .characters = *o.commandCharacters,
      .exporter = *o.commandExport,
      .dialogs = *o.dialogs,
      .dictionaries = *o.commandDictionaries,
      .clock = o.clock,
      .log = *o.log,
      .projectFolder = *o.projectFolder,
  });
  o.fieldCommands = std::make_unique<TextFieldCommandsAdapter>(*o.api);
  o.environmentFiles = std::make_unique<EnvironmentFileDialogs>(EnvironmentFileDialogs::Services{
      .clock = o.clock,
      .navigator = o.navigator,
      .fileDialogs = host_.fileDialogs,
      .log = *o.log,
      .isBusy = o.commandBusy,
      .dictionaries = *o.projectDictionaries,
      .model = o.model,
      .characterSettings = [&o] { return o.project->characterSettings(); },
      .temporaryFolder =
          [&host = host_] {
            const auto folder = host.folders.temporary();
            return folder ? fs::path(folder->toStdString()) : fs::temp_directory_path();
          },
  });
}

void MainPageComposition::restoreWindowFrame(const AppSettings& settings) {
  WindowFrame::restore(settings.view.window, host_.window, *objects_->log);
}

QCoro::Task<void> MainPageComposition::initAppModel() {
  Objects& o = *objects_;
  co_await o.appModel->init();
  o.playback->attach();
  o.illust = std::make_shared<IllustController>(*o.selectedBlock, *o.characters, o.voices(), o.clock, o.random);
  Registry::put<IllustController>(o.illust);
  o.illustStyle.setController(o.illust.get());
  o.lipSync->attach(std::make_unique<LipSyncController>(*o.log, o.illust->imageStateNotifier()));
  // Without a voice the blocks are grey and the character list empty: said once, at start-up.
  if (auto notice = MainWindowTexts::noVoiceNotice(o.voices().voiceAssetList().size(),
                                                   QString::fromStdString(AppVariousPath::voiceDir().string()))) {
    o.log->info("No voice library is installed in " + AppVariousPath::voiceDir().string() + ".");
    static_cast<InfoAlertContext&>(*o.dialogs).showInfoAlertDialog(notice->toStdString());
  }
}

QCoro::Task<bool> MainPageComposition::shouldNotifyInformation() {
  return objects_->notices->shouldNotifyInformation();
}

void MainPageComposition::openInformationWindow() { objects_->notices->openInformationWindow(); }

QCoro::Task<void> MainPageComposition::loadFirstProject(std::optional<std::string> projectFilePath) {
  co_await objects_->project->loadProject(std::move(projectFilePath), ProjectLoadKind::first);
}

void MainPageComposition::requestFocusStreamListener() { objects_->textBlocks->requestFocusStreamListener(); }

MainEditor* MainPageComposition::buildMainEditor(QWidget* parent) {
  Objects& o = *objects_;
  o.textPaneCharacters = std::make_unique<TextPaneCharacterList>(*o.characterList);
  o.readiness =
      std::make_unique<VoiceCharacterReadiness>(*o.characters, o.voices(), o.langs(), o.appModel->loadedDicNameList());
  o.icons = std::make_unique<IllustCharacterIconSource>(*o.characters, o.voices(), o.illustIcons);
  o.characterMenu = std::make_unique<CharacterListMenuController>(
      CharacterListMenuController::Services{*o.characterList, *o.projectState, *o.playback});
  o.characterTuning = std::make_unique<CharacterTuningServices>(
      CharacterTuningServices{*o.projectState, *o.store, o.illustStyle, *o.playback});
  o.changeIllust = std::make_unique<ChangeIllustDialog::Services>(ChangeIllustDialog::Services{
      .packagesFolder = AppVariousPath::illustPackagesDir(),
      .characters = *o.characters,
      .voices = o.voices(),
      .project = *o.projectState,
      .log = *o.log,
      .fileDialogs = host_.fileDialogs,
      .urlLauncher = host_.urlLauncher,
      .folderOpener = o.folderOpener,
      .helpUrl = QUrl(QString::fromLatin1(illustPackageManualUrl)),
      .navigator = o.navigator,
      .clock = o.clock,
  });
  o.characterPane = std::make_unique<CharacterPaneServices>(CharacterPaneServices{
      .list = *o.characterList,
      .menu = *o.characterMenu,
      .voices = o.voices(),
      .langs = o.langs(),
      .icons = o.illustIcons,
      .clock = o.clock,
      .navigator = o.navigator,
      .tuning = *o.characterTuning,
      .showAddNewCharacterDialog =
          [&o] { startDetached(TextFieldCommandsAdapter::ignore(o.api->showAddNewCharacterPresetDialog())); },
      .showChangeIllustDialog = [&o](std::string key) { return ChangeIllustDialog::showDialog(key, *o.changeIllust); },
  });
  o.dialogs->setAddNewCharacterDialog([&o] { return AddNewCharacter::showDialog(*o.characterPane); });
  o.textEditor = std::make_unique<TextEditorServices>(TextEditorServices{
      .controller = *o.textBlocks,
      .commands = *o.fieldCommands,
      .player = *o.playback,
      .illust = o.illustStyle,
      .characterList = *o.textPaneCharacters,
      .readiness = *o.readiness,
      .alerts = *o.dialogs,
      .clock = o.clock,
  });

  o.exportAll = std::make_unique<ExportAudioAllButtonController>(ExportAudioAllButtonController::Services{
      .clock = o.clock,
      .panes = o.panes,
      .isPlaying = [&o] { return o.playback->isPlaying(); },
      .playStop = [&o] { return o.playback->playStop(); },
      .exportAudioAll = [&o] { return o.exportAudioAllFromButton(); },
      .isOnScreen = [&o] { return !o.exportAllButton.isNull() && o.exportAllButton->isVisible(); },
      .isBlockListEmpty = [&o] { return o.store->keys().empty(); },
      .setBlockSelectMode = [&o](bool value) { o.textBlocks->setBlockSelectMode(value); },
  });
  o.dropHandler = std::make_unique<DictionaryDropHandler>(DictionaryDropHandler::Services{
      .showLoading = [&o] { return LoadingWidget::showDialogCircular(*o.loading); },
      .hideLoading = [&o](std::optional<LoadingHandle> handle) { LoadingWidget::hideDialog(*o.loading, handle); },
      .onSystemDictionaryDropped =
          [&o](std::vector<fs::path> paths) {
            return o.appModel->dictionary().onSystemDictionaryDropped(std::move(paths));
          },
      .isCharacterKeyListEmpty = [&o] { return o.characters->characterKeyListProvider().get().empty(); },
      .reloadProject = [&o] { return o.project->reloadProject(); },
      .loadCharacters =
          [&o] {
            if (ProjectCharacterFile* file = o.project->characterSettings()) file->load();
          },
      .rebuildMenuBar =
          [&o] {
            if (o.menuBar) o.menuBar->rebuild();
          },
  });

  auto* menuBar = new MyMenuBar(o.texts(), o, [&o] { return o.menuInputs(); });
  o.menuBar = menuBar;
  auto* exportButton = new ExportAudioAllButton(*o.exportAll, [&o] { return o.isExportAllEnabled(); });
  o.exportAllButton = exportButton;

  auto* dictionaryButton = new QToolButton;
  dictionaryButton->setObjectName(QStringLiteral("userDictionaryButton"));
  // An open book; its name is the tooltip.
  dictionaryButton->setIcon(IconFactory::icon(IconShape::menuBook, QColor::fromRgba(theme::grey::shade50), 20));
  dictionaryButton->setIconSize(QSize(20, 20));
  dictionaryButton->setToolTip(o.texts().menuLabelUserDictionary());
  dictionaryButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
  dictionaryButton->setAutoRaise(true);
  dictionaryButton->setStyleSheet(QStringLiteral("QToolButton { padding: 4px 10px; }"));
  QObject::connect(dictionaryButton, &QToolButton::clicked, dictionaryButton,
                   [&o] { startDetached(TextFieldCommandsAdapter::ignore(o.api->showUserDictionaryDialog())); });

  auto* textEditor = new TextEditorMain(*o.textEditor, *o.icons);
  textEditor->setObjectName(QStringLiteral("textEditorMain"));
  auto* characterList = new CharacterListMain(*o.characterPane);
  characterList->setObjectName(QStringLiteral("characterListMain"));
  auto* illust = new IllustMain(*o.illust);
  illust->setObjectName(QStringLiteral("illustMain"));
  QWidget* tuning = buildSerifTuning();

  auto* editor = new MainEditor(
      MainEditor::Parts{
          .menuBar = menuBar,
          .userDictionaryButton = dictionaryButton,
          .exportAllButton = exportButton,
          .characterList = characterList,
          .textEditor = textEditor,
          .illust = illust,
          .serifTuning = tuning,
      },
      o.panes, *o.proportions, o.dropHandler.get(), parent);
  o.dialogs->setPage(editor);
  auto* player = AudioPlayerButton::create(*o.appModel, *o.textBlocks, *o.characters, o.mainEditor->keys(), o.clock);
  player->setObjectName(QStringLiteral("audioPlayerButton"));
  o.playerButton = player;
  editor->setPlayerControls(player);

  // The global keys of the app-wide elements, for the main editor controller's redraw.
  o.mainEditor->registElement(AppMainEditorController::menuBarKey, [&o] {
    if (o.menuBar) o.menuBar->rebuild();
  });
  o.mainEditor->registElement(AppMainEditorController::audioExportButtonKey, [&o] {
    if (o.exportAllButton) o.exportAllButton->rebuild();
  });
  QObject::connect(editor, &QObject::destroyed, [main = std::weak_ptr(o.mainEditor)] {
    if (auto alive = main.lock()) {
      alive->removeElement(AppMainEditorController::menuBarKey);
      alive->removeElement(AppMainEditorController::audioExportButtonKey);
    }
  });

  // The menu follows the panes' enabling and the player; the export-all button the blocks, their
  // characters and the loaded voices.
  o.panes.paneEnableStatusProvider().watch(menuBar, [&o](const PaneActivationStatus&) { o.menuBar->refresh(); });
  o.playback->playingChanged().listen(menuBar, [&o](bool) { o.menuBar->refresh(); });
  auto rebuildExport = [&o] {
    if (o.exportAllButton) o.exportAllButton->rebuild();
  };
  o.store->keyList().watch(exportButton, [rebuildExport](const auto&) { rebuildExport(); });
  o.store->edited().listen(exportButton, [rebuildExport](const auto&) { rebuildExport(); });
  o.appModel->loadedDicNameList().cell().watch(exportButton, [rebuildExport](const auto&) { rebuildExport(); });
  o.characters->characterKeyListProvider().watch(exportButton, [rebuildExport](const auto&) { rebuildExport(); });
  o.readiness->changed().listen(exportButton, [rebuildExport] { rebuildExport(); });
  return editor;
}

// The main tuning pane over the selected block.
void MainPageComposition::createUserDictionaryEditor() {
  Objects& o = *objects_;
  o.dictionaryEditor =
      std::make_shared<UserDictionaryEditMainController>(UserDictionaryEditMainController::configuredExtensions());
  Registry::put<UserDictionaryEditMainController>(o.dictionaryEditor);
  auto ekdic = [&o](QCoro::Task<void> (CommandDictionaries::*step)()) -> std::function<QCoro::Task<void>()> {
    return [&o, step]() -> QCoro::Task<void> {
      return o.commandDictionaries ? ((*o.commandDictionaries).*step)() : []() -> QCoro::Task<void> { co_return; }();
    };
  };
  o.dictionaryDialog = std::make_unique<UserDictionaryDialog>(UserDictionaryDialog::Services{
      .navigator = o.navigator,
      .clock = o.clock,
      .managers = [&o]() -> UserDictionariesManager& { return o.appModel->dictionary().userDictionariesManager(); },
      .controller = *o.dictionaryEditor,
      .log = *o.log,
      .unloadEkdic = ekdic(&CommandDictionaries::unloadEkdic),
      .loadEkdic = ekdic(&CommandDictionaries::loadEkdic),
      .registerPage = {},
  });
  o.dialogs->setUserDictionaryDialog([&o, view = host_.view] {
    const QWidget* window = view != nullptr ? view->window() : nullptr;
    return o.dictionaryDialog->show(window != nullptr ? window->height() : 740);
  });
}

QWidget* MainPageComposition::buildSerifTuning() {
  Objects& o = *objects_;
  o.tuningCommands = std::make_unique<TuningBarCommandsAdapter>(*o.api, *o.playback);
  return new SerifTuningMain(SerifTuningMain::Services{
      .pane = {.serifTuning = *o.serifTuning,
               .selectedKeyChanged = o.textBlocks->selectedKeyProvider().changed(),
               .characters = *o.characters,
               .readiness = *o.readiness},
      .commands = *o.tuningCommands,
      .playingStates = o.appModel->playingStateSubject(),
      .clock = o.clock,
      .gestures = {.textEntryEnabled = o.textBlocks->isEnabledProvider(),
                   .player = *o.playback,
                   .playback = *o.playback,
                   .navigator = o.navigator,
                   .log = *o.log},
      .automationEditUnit = [&o] { return o.appModel->appSettings().tuning.automationEditUnit; },
  });
}

MainPageClose::Services MainPageComposition::closeServices(std::function<bool()> isLoading) {
  Objects& o = *objects_;
  return MainPageClose::Services{
      .window = host_.window,
      .isLoading = std::move(isLoading),
      .isMounted = [page = page_] { return !page.isNull(); },
      .showLoading = [&o] { return LoadingWidget::showDialogCircular(*o.loading); },
      .hideLoading = [&o](std::optional<LoadingHandle> handle) { LoadingWidget::hideDialog(*o.loading, handle); },
      .isPlayerActive = [&o] { return o.playback && o.playback->isPlayerActive(); },
      .playStop = [&o] { return o.playback->playStop(); },
      .confirmSaveOnCloseEditor = [&o] { return o.project->confirmSaveOnCloseEditor(); },
      .closeDialogs = [&o](std::optional<LoadingHandle> overlay) -> QCoro::Task<void> {
        o.navigator.closeAll(overlay ? std::optional<RouteId>(overlay->routeId) : std::nullopt);
        co_await o.api->whenIdle();
        if (o.environmentFiles) co_await o.environmentFiles->whenIdle();
      },
      .saveCharacters =
          [&o] {
            if (ProjectCharacterFile* file = o.project->characterSettings()) file->save();
          },
      .filterState = [&o] { return o.characterList->filterProvider().get(); },
      .settings = [&o] { return o.appModel->appSettings(); },
      .shares = [&o] { return o.proportions->current(); },
      .writeSettings =
          [&o](const AppSettings& settings) {
            AppSettingsFunc(AppVariousPath::defaultAppSettingsDir(), *o.log).write(settings);
          },
      .updateAppSettings = [&o](AppSettings settings) { return o.appModel->updateAppSettings(std::move(settings)); },
      .dispose = [this] { return dispose(); },
      .closeLog = [&o]() -> QCoro::Task<void> {
        o.log->close();
        co_return;
      },
  };
}

QCoro::Task<void> MainPageComposition::dispose() {
  if (objects_->appModel) co_await objects_->appModel->dispose();
}

}  // namespace tavrin
