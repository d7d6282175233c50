#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QPointer>

#include "main_window/main_page_close.h"
#include "main_window/main_page_startup.h"

class QWidget;

namespace tavrin {

struct HostServices;
class MainEditor;

// The main page's composition root: makes, wires and registers every long-lived object of the
// editor in start-up order (see MainPageStartup), builds the main editor once start-up has finished
// and carries out the window's close. Destroyed with the page, it removes what it registered. UI
// thread only.
class MainPageComposition : public MainPageStartupSteps {
 public:
  MainPageComposition(HostServices& host, QWidget* page);
  ~MainPageComposition() override;
  MainPageComposition(const MainPageComposition&) = delete;
  MainPageComposition& operator=(const MainPageComposition&) = delete;

  // MainPageStartupSteps
  void initPaths() override;
  AppSettings loadSettings() override;
  void createAppModel(const AppSettings& settings) override;
  void createProjectController() override;
  void createNotificationController() override;
  void createCharacterListController(const CharacterListFilterState& filterState) override;
  void createTextBlockController() override;
  void createSerifTuningController() override;
  void createIllustController() override;
  void createMainEditorController() override;
  void restoreWindowFrame(const AppSettings& settings) override;
  QCoro::Task<void> initAppModel() override;
  QCoro::Task<bool> shouldNotifyInformation() override;
  void openInformationWindow() override;
  QCoro::Task<void> loadFirstProject(std::optional<std::string> projectFilePath) override;
  void requestFocusStreamListener() override;

  // After start-up: the main editor with every pane, shown in `parent`.
  MainEditor* buildMainEditor(QWidget* parent);
  // The close sequence over this page's objects; `isLoading` tells whether start-up still runs.
  MainPageClose::Services closeServices(std::function<bool()> isLoading);
  // Shuts the application model down; a second call does nothing.
  QCoro::Task<void> dispose();
  // Ends every open dialog with no result and opens none after: the commands waiting on them
  // resume now, while the objects they use live. Called as the page goes, before anything else.
  void closeAllDialogs();

 private:
  struct Objects;
  // The export of speech and its dialogs, before the text blocks that start it.
  void createExport();
  // The user dictionary dialog and its controller, once the dictionaries exist.
  void createUserDictionaryEditor();
  // Each screen's part of the main editor, in a file of its own beside this one (built once the
  // voices and the command interface exist).
  QWidget* buildCharacterPane();
  QWidget* buildTextEditor();
  QWidget* buildExportAllButton();
  QWidget* buildUserDictionaryButton();
  // Dictionaries dropped on the window.
  void createDropHandler();
  // The main tuning pane.
  QWidget* buildSerifTuning();
  HostServices& host_;
  QPointer<QWidget> page_;
  std::unique_ptr<Objects> objects_;
};

}  // namespace tavrin
