#include "main_window/view/main_page_objects.h"

// The menu bar's commands and their enabling.

namespace tavrin {

using main_page::TextFieldCommandsAdapter;

MenuEnablingInputs MainPageComposition::Objects::menuInputs() {
  return MenuEnablingInputs{.menuBar = panes.status().menuBar,
                            .isPlaying = playback->isPlaying(),
                            .hasVoice = commandCharacters->hasInstalledVoiceDictionary(),
                            .isExportedProject = projectState->isExportedProject()};
}

void MainPageComposition::Objects::run(MenuCommand command, std::optional<int> characterIndex) {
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
      host.urlLauncher.openUrl(QUrl(QString::fromLatin1(main_page::userManualUrl)));
      break;
    case C::illustPackageManual:
      host.urlLauncher.openUrl(QUrl(QString::fromLatin1(main_page::illustPackageManualUrl)));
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

QCoro::Task<void> MainPageComposition::Objects::closeApp() {
  if (playback->isPlaying()) co_await playback->playStop();
  // Through the window's own close, so the intercepted close sequence runs.
  if (QWidget* window = host.view->window()) window->close();
}

QCoro::Task<void> MainPageComposition::Objects::showAppSettings() {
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

void MainPageComposition::Objects::showAbout() { (new AboutBox(host.view->window()))->open(); }

}  // namespace tavrin
