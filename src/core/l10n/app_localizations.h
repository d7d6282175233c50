#pragma once

#include <QString>

namespace tavrin {

// The keyed texts of the screens (menu labels and one question) in one language. Screens get the
// current set with `of()`; a screen text of their own that has a Japanese and an English form
// shows the Japanese form exactly when `isJapanese()`. Immutable.
class AppLocalizations {
 public:
  virtual ~AppLocalizations() = default;

  // The set registered for this run (by the application frame); fails when none is registered.
  static const AppLocalizations& of();

  // "en" or "ja".
  virtual QString localeName() const = 0;
  bool isJapanese() const { return localeName() == QStringLiteral("ja"); }

  virtual QString menuLabelFile() const = 0;
  virtual QString menuLabelNewProject() const = 0;
  virtual QString menuLabelOpenProject() const = 0;
  virtual QString menuLabelSaveProject() const = 0;
  virtual QString menuLabelSaveProjectAs() const = 0;
  virtual QString menuLabelExportProjectAs() const = 0;
  virtual QString menuLabelImportEnvironmentFile() const = 0;
  virtual QString menuLabelExportEnvironmentFile() const = 0;
  virtual QString menuLabelApplicationSettings() const = 0;
  virtual QString menuLabelCloseApp() const = 0;
  virtual QString menuLabelCharacter() const = 0;
  virtual QString menuLabelAssignToTextBlock() const = 0;
  virtual QString menuLabelSelectedCharacter() const = 0;
  virtual QString menuLabel1stCharacter() const = 0;
  virtual QString menuLabel2ndCharacter() const = 0;
  virtual QString menuLabel3rdCharacter() const = 0;
  virtual QString menuLabel4thCharacter() const = 0;
  virtual QString menuLabel5thCharacter() const = 0;
  virtual QString menuLabel6thCharacter() const = 0;
  virtual QString menuLabel7thCharacter() const = 0;
  virtual QString menuLabel8thCharacter() const = 0;
  virtual QString menuLabel9thCharacter() const = 0;
  virtual QString menuLabel10thCharacter() const = 0;
  virtual QString menuLabelCreateCharacter() const = 0;
  virtual QString menuLabelDuplicateCharacter() const = 0;
  virtual QString menuLabelDeleteCharacter() const = 0;
  virtual QString menuLabelText() const = 0;
  virtual QString menuLabelPlayback() const = 0;
  virtual QString menuLabelContinuousPlayback() const = 0;
  virtual QString menuLabelExport() const = 0;
  virtual QString menuLabelBatchExport() const = 0;
  virtual QString menuLabelBatchExportSelect() const = 0;
  virtual QString menuLabelTuning() const = 0;
  virtual QString menuLabelUndo() const = 0;
  virtual QString menuLabelRedo() const = 0;
  virtual QString menuLabelTool() const = 0;
  virtual QString menuLabelUserDictionary() const = 0;
  virtual QString menuLabelHelp() const = 0;
  virtual QString menuLabelUserManual() const = 0;
  virtual QString menuLabelIllustPackageManual() const = 0;
  virtual QString menuLabelVersionInformation() const = 0;
  virtual QString menuLabelUpdatesAndNotices() const = 0;
  virtual QString messageConfirmDeleteUserCharacter() const = 0;
  virtual QString labelWordDictionary() const = 0;
  virtual QString labelPhraseDictionary() const = 0;
  virtual QString labelSymbolPauseDictionary() const = 0;
  virtual QString labelMasterWordDictionary() const = 0;
  // Alerts and notices of the application model.
  virtual QString messageUserDictionaryNotFound(const QString& kind, const QString& path,
                                                const QString& defaultPath) const = 0;
  virtual QString messageAudioDeviceUnavailable(const QString& device) const = 0;
  virtual QString messageAudioLibraryUnavailable(const QString& library) const = 0;
  virtual QString messageNoAudioOutputDevice() const = 0;
  virtual QString messageSynthesisFailed(const QString& character, const QString& text) const = 0;
  virtual QString messageVoiceAlreadyInstalled(const QString& key) const = 0;
  virtual QString messageDictionaryFolderNotInstallable(const QString& path) const = 0;
  virtual QString buttonLabelBrowse() const = 0;
  virtual QString tooltipClearSearchWord() const = 0;
  // Buttons of the dialog frame's footer and the progress overlay's caption.
  virtual QString dialogOkButtonLabel() const = 0;
  virtual QString dialogCancelButtonLabel() const = 0;
  virtual QString loadingWritingText() const = 0;
};

}  // namespace tavrin
