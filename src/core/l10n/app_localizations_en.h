#pragma once

#include "core/l10n/app_localizations.h"

namespace tavrin {

// The English texts.
class AppLocalizationsEn : public AppLocalizations {
 public:
  QString localeName() const override;
  QString menuLabelFile() const override;
  QString menuLabelNewProject() const override;
  QString menuLabelOpenProject() const override;
  QString menuLabelSaveProject() const override;
  QString menuLabelSaveProjectAs() const override;
  QString menuLabelExportProjectAs() const override;
  QString menuLabelImportEnvironmentFile() const override;
  QString menuLabelExportEnvironmentFile() const override;
  QString menuLabelApplicationSettings() const override;
  QString menuLabelCloseApp() const override;
  QString menuLabelCharacter() const override;
  QString menuLabelAssignToTextBlock() const override;
  QString menuLabelSelectedCharacter() const override;
  QString menuLabel1stCharacter() const override;
  QString menuLabel2ndCharacter() const override;
  QString menuLabel3rdCharacter() const override;
  QString menuLabel4thCharacter() const override;
  QString menuLabel5thCharacter() const override;
  QString menuLabel6thCharacter() const override;
  QString menuLabel7thCharacter() const override;
  QString menuLabel8thCharacter() const override;
  QString menuLabel9thCharacter() const override;
  QString menuLabel10thCharacter() const override;
  QString menuLabelCreateCharacter() const override;
  QString menuLabelDuplicateCharacter() const override;
  QString menuLabelDeleteCharacter() const override;
  QString menuLabelText() const override;
  QString menuLabelPlayback() const override;
  QString menuLabelContinuousPlayback() const override;
  QString menuLabelExport() const override;
  QString menuLabelBatchExport() const override;
  QString menuLabelBatchExportSelect() const override;
  QString menuLabelTuning() const override;
  QString menuLabelUndo() const override;
  QString menuLabelRedo() const override;
  QString menuLabelTool() const override;
  QString menuLabelUserDictionary() const override;
  QString menuLabelHelp() const override;
  QString menuLabelUserManual() const override;
  QString menuLabelIllustPackageManual() const override;
  QString menuLabelVersionInformation() const override;
  QString menuLabelUpdatesAndNotices() const override;
  QString messageConfirmDeleteUserCharacter() const override;
  QString labelWordDictionary() const override;
  QString labelPhraseDictionary() const override;
  QString labelSymbolPauseDictionary() const override;
  QString labelMasterWordDictionary() const override;
  QString messageUserDictionaryNotFound(const QString& kind, const QString& path,
                                        const QString& defaultPath) const override;
  QString messageAudioDeviceUnavailable(const QString& device) const override;
  QString messageAudioLibraryUnavailable(const QString& library) const override;
  QString messageNoAudioOutputDevice() const override;
  QString messageSynthesisFailed(const QString& character, const QString& text) const override;
  QString messageVoiceAlreadyInstalled(const QString& key) const override;
  QString messageDictionaryFolderNotInstallable(const QString& path) const override;
  QString buttonLabelBrowse() const override;
  QString tooltipClearSearchWord() const override;
  QString dialogOkButtonLabel() const override;
  QString dialogCancelButtonLabel() const override;
  QString loadingWritingText() const override;
};

}  // namespace tavrin
