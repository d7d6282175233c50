#include "main_window/view/internal/main_page_composition.h"

#include <QTimer>
#include <QUrl>

#include "app_model/app_model.h"
#include "app_model/operator_app_engine.h"
#include "app_model/settings/app_settings_func.h"
#include "audio/audio_data_converter.h"
#include "audio/isolate_audio_worker_starter.h"
#include "controls/view/loading_widget.h"
#include "controls/view/navigator_overlay.h"
#include "core/environment.h"
#include "core/l10n/app_localizations.h"
#include "core/paths/app_various_path.h"
#include "main_window/internal/app_main_editor_controller.h"
#include "main_window/internal/host_folder_path_service.h"
#include "main_window/internal/main_window_texts.h"
#include "main_window/internal/manual_urls.h"
#include "main_window/internal/pane_proportions.h"
#include "main_window/view/compositions/internal/characters_composition.h"
#include "main_window/view/compositions/internal/dictionaries_composition.h"
#include "main_window/view/compositions/internal/export_composition.h"
#include "main_window/view/compositions/internal/illust_composition.h"
#include "main_window/view/compositions/internal/notices_composition.h"
#include "main_window/view/compositions/internal/settings_composition.h"
#include "main_window/view/compositions/internal/text_pane_composition.h"
#include "main_window/view/compositions/internal/tuning_composition.h"
#include "main_window/view/internal/about_box.h"
#include "main_window/view/internal/main_editor.h"
#include "main_window/view/internal/main_page_adapters.h"
#include "main_window/view/internal/main_page_dialogs.h"
#include "main_window/view/internal/my_menu_bar.h"
#include "main_window/view/player/internal/audio_player_button.h"
#include "main_window/window_frame.h"
#include "platform/host/host_services.h"
#include "platform/registry.h"
#include "project/character_settings_project_file.h"
#include "project/project_controller.h"
#include "project/view/export_dialogs.h"
#include "text_blocks/text_block_store.h"
#include "tuning_editor/main_pane/serif_tuning_controller.h"
#include "voice/character/character_settings_manager.h"
#include "voice/character/character_state.h"
#include "voice/installed_info_key_source.h"

namespace tavrin {

namespace fs = std::filesystem;

MainPageComposition::MainPageComposition(HostServices& host, QWidget* page)
    : host_(host), page_(page), lipSync_(std::make_shared<LateLipSync>()) {
  logger_ = Registry::find<MyLogger>();
  if (!logger_) {
    logger_ = MyLogger::create(HostFolderPathService(host.folders));
    Registry::put<MyLogger>(logger_);
  }
  log_ = std::make_unique<PageLogSink>(logger_);
  overlay_ = new NavigatorOverlay(navigator_, host.view);
  loading_ = std::make_unique<LoadingController>(navigator_);
  dialogs_ = std::make_unique<MainPageDialogs>(navigator_, *loading_, clock_);
  dialogs_->setAnchor(page);
  // The close may ask the player before the application model exists.
  playback_ = std::make_unique<PlaybackAdapter>(model_);
  settingsStore_ = std::make_unique<AppModelSettingsStore>(model_);
  // The File menu's close and the Help menu.
  ownCommands_.push_back(menuCommands_.add(MenuCommand::closeApp, [this] { tasks_.start(closeApp()); }));
  HostUrlLauncher& urls = host.urlLauncher;
  ownCommands_.push_back(menuCommands_.add(
      MenuCommand::userManual, [&urls] { urls.openUrl(QUrl(QString::fromLatin1(manual_urls::userManual))); }));
  ownCommands_.push_back(menuCommands_.add(MenuCommand::illustPackageManual, [&urls] {
    urls.openUrl(QUrl(QString::fromLatin1(manual_urls::illustPackageManual)));
  }));
  ownCommands_.push_back(menuCommands_.add(MenuCommand::versionInformation, [view = host.view] {
    (new AboutBox(view != nullptr ? view->window() : nullptr))->open();
  }));
}

void MainPageComposition::closeAllDialogs() { navigator_.shutDown(); }

MainPageComposition::~MainPageComposition() {
  // Commands waiting on a dialog resume when it closes: they must find their objects alive.
  closeAllDialogs();
  // Each screen removes what it registered as it goes.
  screens_.clear();
  Registry::remove<MainEditorController>();
  Registry::remove<AppMainEditorController>();
  Registry::remove<ProjectController>();
  Registry::remove<AppModel>();
  // Registered by the application model's start; they refer to this page's log and services.
  Registry::remove<EngineOperator>();
  Registry::remove<AudioPlayerController>();
  Registry::remove<VoiceAssetManager>();
  Registry::remove<LangAssetManager>();
  delete overlay_;
}

void MainPageComposition::initPaths() { AppVariousPath::init(HostFolderPathService(host_.folders)); }

AppSettings MainPageComposition::loadSettings() {
  AppSettings loaded = AppSettingsFunc(AppVariousPath::defaultAppSettingsDir(), *log_).load();
  proportions_ = std::make_unique<PaneProportions>(loaded.view.window);
  return loaded;
}

void MainPageComposition::createAppModel(const AppSettings& settings) {
  characters_ = std::make_unique<CharacterState>(*log_);
  characterFiles_ = std::make_unique<CharacterSettingsManager>(*log_);
  infoKeys_ = std::make_unique<InstalledInfoKeySource>(AppVariousPath::defaultAppSettingsDir());
  projectState_ = std::make_unique<ProjectAdapter>([this] { return project_.get(); });
  LogSink& log = *log_;
  Clock& clock = clock_;
  const Late<TextBlockController>& textBlocks = textBlocks_;
  appModel_ = std::make_shared<AppModel>(
      settings, AppModel::Services{
                    .log = log,
                    .clock = clock,
                    .alerts = *dialogs_,
                    .project = *projectState_,
                    .texts = AppLocalizations::of(),
                    .infoKeys = *infoKeys_,
                    .characters = *characters_,
                    .playBlocks = playBlocks_,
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
                    .lipSync = lipSync_,
                    .movedFocus =
                        [&textBlocks](int index) {
                          if (textBlocks.isBound()) textBlocks->focusIndexSubject().publish(index);
                        },
                    .registerExportDialogs = {},
                });
  Registry::put<AppModel>(appModel_);
  model_.bind(appModel_);
  AppModel& model = *appModel_;
  engine_ = std::make_unique<LateTextBlockEngine>(backend_);
  store_ = std::make_unique<TextBlockStore>(TextBlockStore::Services{
      .log = log,
      .characters = *characters_,
      .engine = *engine_,
      .maxUndoHistoryCount = [&model] { return model.appSettings().tuning.maxUndoHistoryCount; },
  });
  projectDictionaries_ = std::make_unique<ProjectDictionariesAdapter>(model_);
  context_.emplace(PageContext{
      .host = host_,
      .log = log,
      .clock = clock_,
      .navigator = navigator_,
      .dialogs = *dialogs_,
      .loading = *loading_,
      .commandBusy = commandBusy_,
      .backend = backend_,
      .model = model_,
      .settings = *settingsStore_,
      .store = *store_,
      .menuCommands = menuCommands_,
      .api = api_,
  });
}

// Made with the application model's dictionaries.
void MainPageComposition::createUserDictionaryEditor() {
  dictionaries_ = &screens_.push(std::make_unique<DictionariesComposition>(
      *context_, DictionariesComposition::Screens{.model = *appModel_,
                                                  .characters = *characters_,
                                                  .characterList = characterList_,
                                                  .textBlocks = textBlocks_,
                                                  .playback = *playback_,
                                                  .engine = *engine_}));
}

void MainPageComposition::createProjectController() {
  const Late<CharacterListController>& characterList = characterList_;
  LogSink& log = *log_;
  CharacterState& characters = *characters_;
  TextBlockStore& store = *store_;
  CharacterSettingsManager& characterFiles = *characterFiles_;
  MainPageDialogs& dialogs = *dialogs_;
  const Late<AppBackend>& backend = backend_;
  project_ = std::make_shared<ProjectController>(
      ProjectController::Services{
          .log = log,
          .screen = dialogs,
          .window = host_.window,
          .fileDialogs = host_.fileDialogs,
          .textBlocks = store,
          .characters = characters,
          .engine = *engine_,
          .dictionaries = *projectDictionaries_,
          .makeCharacterFile =
              [&log, &characters, &characterList, &store, &backend, &characterFiles, &dialogs](
                  const std::string& projectFilePath, const std::string& storedPath) {
                return std::make_unique<CharacterSettingsProjectFile>(
                    CharacterSettingsController::Services{log, characters, *characterList, store, *backend->voices,
                                                          characterFiles},
                    dialogs, projectFilePath, storedPath);
              },
          .now = [] { return std::chrono::system_clock::now(); },
      },
      ProjectController::Config{Environment::appType(), Environment::projectFileConfig().extension()});
  Registry::put<ProjectController>(project_);
  // The File menu's project commands.
  ProjectController& project = *project_;
  ownCommands_.push_back(
      menuCommands_.add(MenuCommand::newProject, [this, &project] { tasks_.start(project.newProject()); }));
  ownCommands_.push_back(
      menuCommands_.add(MenuCommand::openProject, [this, &project] { tasks_.start(project.openProject()); }));
  ownCommands_.push_back(menuCommands_.add(MenuCommand::saveProject, [this, &project] {
    tasks_.start([](ProjectController& p) -> QCoro::Task<void> { co_await p.saveProject(); }(project));
  }));
  ownCommands_.push_back(
      menuCommands_.add(MenuCommand::saveProjectAs, [this, &project] { tasks_.start(project.saveProjectAs()); }));
}

void MainPageComposition::createNotificationController() {
  notices_ = &screens_.push(std::make_unique<NoticesComposition>(*context_));
  // Start-up waits for this fetch before the main editor is shown: begun as soon as start-up first
  // waits (after the loading page's frame), its answer comes while the engine and the dictionaries load.
  QTimer::singleShot(0, page_, [this] { notices_->prefetchInformation(); });
}

void MainPageComposition::createCharacterListController(const CharacterListFilterState& filterState) {
  characterPane_ = &screens_.push(
      std::make_unique<CharactersComposition>(*context_,
                                              CharactersComposition::Screens{.model = *appModel_,
                                                                             .characters = *characters_,
                                                                             .project = *projectState_,
                                                                             .playback = *playback_,
                                                                             .characterList = characterList_},
                                              filterState));
}

// The export, before the text blocks that start it.
void MainPageComposition::createExport() {
  export_ = &screens_.push(
      std::make_unique<ExportComposition>(*context_, ExportComposition::Screens{.model = *appModel_,
                                                                                .characters = *characters_,
                                                                                .project = *project_,
                                                                                .dictionaries = *projectDictionaries_,
                                                                                .playback = *playback_,
                                                                                .textBlocks = textBlocks_}));
}

void MainPageComposition::createTextBlockController() {
  textPane_ = &screens_.push(
      std::make_unique<TextPaneComposition>(*context_, TextPaneComposition::Screens{.characters = *characters_,
                                                                                    .engine = *engine_,
                                                                                    .project = *projectState_,
                                                                                    .panes = panes_,
                                                                                    .playback = *playback_,
                                                                                    .exporter = export_->exporter(),
                                                                                    .textBlocks = textBlocks_,
                                                                                    .playBlocks = playBlocks_}));
}

void MainPageComposition::createSerifTuningController() {
  tuning_ = &screens_.push(std::make_unique<TuningComposition>(
      *context_, TuningComposition::Screens{.textBlocks = textPane_->controller(),
                                            .characters = *characters_,
                                            .playback = *playback_,
                                            .playingStates = appModel_->playingStateSubject()}));
}

void MainPageComposition::createMainEditorController() {
  CharacterListController& characterList = characterPane_->controller();
  TextBlockController& textBlocks = textPane_->controller();
  SerifTuningController& serifTuning = tuning_->controller();
  mainEditor_ = std::make_shared<AppMainEditorController>(AppMainEditorController::Services{
      .rebuildCharacterList = [&characterList] { characterList.rebuildWidgets(); },
      .rebuildTextBlocks = [&textBlocks] { textBlocks.rebuildWidgets(); },
      .rebuildSerifTuning = [&serifTuning] { serifTuning.rebuildWidgets(); },
  });
  Registry::put<AppMainEditorController>(mainEditor_);
  Registry::put<MainEditorController>(std::static_pointer_cast<MainEditorController>(mainEditor_));
  dialogs_->setRebuildWidgets([main = std::weak_ptr(mainEditor_)] {
    if (auto alive = main.lock()) alive->rebuildWidgets();
  });
}

// The command interface over every screen it serves; the screens' menu commands run through it.
void MainPageComposition::createCommandInterface() {
  commandInterface_ = std::make_unique<TesmoAPI>(TesmoAPI::Services{
      .isBusy = commandBusy_,
      .textPane = textPane_->commands(),
      .tuningPane = tuning_->paneLink(),
      .panes = panes_,
      .playback = *playback_,
      .characters = characterPane_->commands(),
      .exporter = export_->commands(),
      .dialogs = *dialogs_,
      .dictionaries = dictionaries_->commands(),
      .clock = clock_,
      .log = *log_,
      .projectFolder = export_->projectFolder(),
  });
  api_.bind(*commandInterface_);
}

void MainPageComposition::createSettingsDialogs() {
  settings_ = &screens_.push(std::make_unique<SettingsComposition>(
      *context_, SettingsComposition::Screens{.model = *appModel_,
                                              .project = *project_,
                                              .dictionaries = *projectDictionaries_,
                                              .namingRuleEditor = export_->dialogs().namingRuleEditor(),
                                              .mainEditor = *mainEditor_}));
}

void MainPageComposition::restoreWindowFrame(const AppSettings& settings) {
  WindowFrame::restore(settings.view.window, host_.window, *log_);
}

QCoro::Task<void> MainPageComposition::initAppModel() {
  backend_.bind(std::make_shared<AppBackend>(co_await appModel_->init()));
  playback_->attach(*backend_->player);
  // Without a voice the blocks are grey and the character list empty: said once, at start-up.
  if (auto notice = MainWindowTexts::noVoiceNotice(backend_->voices->voiceAssetList().size(),
                                                   QString::fromStdString(AppVariousPath::voiceDir().string()))) {
    log_->info("No voice library is installed in " + AppVariousPath::voiceDir().string() + ".");
    static_cast<InfoAlertContext&>(*dialogs_).showInfoAlertDialog(notice->toStdString());
  }
}

// The illustration needs the installed voices, which the application model lists only once it has
// started.
void MainPageComposition::createIllustController() {
  illust_ = &screens_.push(std::make_unique<IllustComposition>(
      *context_, IllustComposition::Screens{.selectedBlock = textPane_->selectedBlock(),
                                            .characters = *characters_,
                                            .random = random_,
                                            .lipSync = *lipSync_}));
}

QCoro::Task<bool> MainPageComposition::shouldNotifyInformation() { return notices_->shouldNotifyInformation(); }

void MainPageComposition::openInformationWindow() { notices_->openInformationWindow(); }

QCoro::Task<void> MainPageComposition::loadFirstProject(std::optional<std::string> projectFilePath) {
  co_await project_->loadProject(std::move(projectFilePath), ProjectLoadKind::first);
}

void MainPageComposition::requestFocusStreamListener() { textPane_->controller().requestFocusStreamListener(); }

MenuEnablingInputs MainPageComposition::menuInputs() const {
  return MenuEnablingInputs{.menuBar = panes_.status().menuBar,
                            .isPlaying = playback_->isPlaying(),
                            .hasVoice = characterPane_->commands().hasInstalledVoiceDictionary(),
                            .isExportedProject = projectState_->isExportedProject()};
}

QCoro::Task<void> MainPageComposition::closeApp() {
  if (playback_->isPlaying()) co_await playback_->playStop();
  // Through the window's own close, so the intercepted close sequence runs.
  if (QWidget* window = host_.view->window()) window->close();
}

MainEditor* MainPageComposition::buildMainEditor(QWidget* parent) {
  QWidget* characterList = characterPane_->build(*illust_);
  QWidget* textEditor = textPane_->build(characterPane_->controller(), *illust_, characterPane_->icons(), *appModel_);
  QWidget* exportButton = export_->buildExportAllButton(textPane_->readiness(), panes_, mainEditor_);
  QWidget* dictionaryButton = dictionaries_->buildButton();
  DictionaryDropHandler& dropHandler = dictionaries_->buildDropHandler(*project_, [this] {
    if (menuBar_) menuBar_->rebuild();
  });
  auto* menuBar = new MyMenuBar(AppLocalizations::of(), menuCommands_, [this] { return menuInputs(); });
  menuBar_ = menuBar;
  QWidget* illust = illust_->build();
  QWidget* tuning = tuning_->build(textPane_->readiness());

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
      panes_, *proportions_, &dropHandler, parent);
  dialogs_->setPage(editor);
  auto* player = AudioPlayerButton::create(*appModel_, *playback_, textPane_->controller(), *characters_,
                                           mainEditor_->keys(), clock_);
  player->setObjectName(QStringLiteral("audioPlayerButton"));
  editor->setPlayerControls(player);

  // The menu bar's global key, for the main editor controller's redraw.
  mainEditor_->registElement(AppMainEditorController::menuBarKey, [menu = QPointer(menuBar)] {
    if (menu) menu->rebuild();
  });
  QObject::connect(editor, &QObject::destroyed, [main = std::weak_ptr(mainEditor_)] {
    if (auto alive = main.lock()) alive->removeElement(AppMainEditorController::menuBarKey);
  });
  // The menu follows the panes' enabling and the player.
  panes_.paneEnableStatusProvider().watch(menuBar, [menuBar](const PaneActivationStatus&) { menuBar->refresh(); });
  playback_->playingChanged().listen(menuBar, [menuBar](bool) { menuBar->refresh(); });
  return editor;
}

MainPageClose::Services MainPageComposition::closeServices(std::function<bool()> isLoading) {
  LoadingController& loading = *loading_;
  PageLogSink& log = *log_;
  return MainPageClose::Services{
      .window = host_.window,
      .isLoading = std::move(isLoading),
      .isMounted = [page = page_] { return !page.isNull(); },
      .showLoading = [&loading] { return LoadingWidget::showDialogCircular(loading); },
      .hideLoading = [&loading](std::optional<LoadingHandle> handle) { LoadingWidget::hideDialog(loading, handle); },
      .player = *playback_,
      .confirmSaveOnCloseEditor = [this] { return project_->confirmSaveOnCloseEditor(); },
      .closeDialogs = [this](std::optional<LoadingHandle> overlay) -> QCoro::Task<void> {
        navigator_.closeAll(overlay ? std::optional<RouteId>(overlay->routeId) : std::nullopt);
        co_await commandInterface_->whenIdle();
        if (settings_) co_await settings_->whenIdle();
      },
      .saveCharacters =
          [this] {
            if (ProjectCharacterFile* file = project_->characterSettings()) file->save();
          },
      .filterState = [this] { return characterPane_->controller().filterProvider().get(); },
      .settings = *settingsStore_,
      .shares = [this] { return proportions_->current(); },
      .writeSettings =
          [&log](const AppSettings& settings) {
            AppSettingsFunc(AppVariousPath::defaultAppSettingsDir(), log).write(settings);
          },
      .dispose = [this] { return dispose(); },
      .closeLog = [&log]() -> QCoro::Task<void> {
        log.close();
        co_return;
      },
  };
}

QCoro::Task<void> MainPageComposition::dispose() {
  if (appModel_) co_await appModel_->dispose();
}

}  // namespace tavrin
