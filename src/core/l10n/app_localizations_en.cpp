#include "core/l10n/app_localizations_en.h"

namespace tavrin {

QString AppLocalizationsEn::localeName() const { return QStringLiteral("en"); }

QString AppLocalizationsEn::menuLabelFile() const { return QStringLiteral("File"); }
QString AppLocalizationsEn::menuLabelNewProject() const { return QStringLiteral("New Project"); }
QString AppLocalizationsEn::menuLabelOpenProject() const { return QStringLiteral("Open Project"); }
QString AppLocalizationsEn::menuLabelSaveProject() const { return QStringLiteral("Save Project"); }
QString AppLocalizationsEn::menuLabelSaveProjectAs() const { return QStringLiteral("Save Project As"); }
QString AppLocalizationsEn::menuLabelExportProjectAs() const { return QStringLiteral("Export Project"); }
QString AppLocalizationsEn::menuLabelImportEnvironmentFile() const { return QStringLiteral("Import Settings File"); }
QString AppLocalizationsEn::menuLabelExportEnvironmentFile() const { return QStringLiteral("Export Settings File"); }
QString AppLocalizationsEn::menuLabelApplicationSettings() const { return QStringLiteral("Application Settings"); }
QString AppLocalizationsEn::menuLabelCloseApp() const { return QStringLiteral("Close app"); }
QString AppLocalizationsEn::menuLabelCharacter() const { return QStringLiteral("Character"); }
QString AppLocalizationsEn::menuLabelAssignToTextBlock() const { return QStringLiteral("Assign to text block"); }
QString AppLocalizationsEn::menuLabelSelectedCharacter() const { return QStringLiteral("Selected Character"); }
QString AppLocalizationsEn::menuLabel1stCharacter() const { return QStringLiteral("1st Character"); }
QString AppLocalizationsEn::menuLabel2ndCharacter() const { return QStringLiteral("2nd Character"); }
QString AppLocalizationsEn::menuLabel3rdCharacter() const { return QStringLiteral("3rd Character"); }
QString AppLocalizationsEn::menuLabel4thCharacter() const { return QStringLiteral("4th Character"); }
QString AppLocalizationsEn::menuLabel5thCharacter() const { return QStringLiteral("5th Character"); }
QString AppLocalizationsEn::menuLabel6thCharacter() const { return QStringLiteral("6th Character"); }
QString AppLocalizationsEn::menuLabel7thCharacter() const { return QStringLiteral("7th Character"); }
QString AppLocalizationsEn::menuLabel8thCharacter() const { return QStringLiteral("8th Character"); }
QString AppLocalizationsEn::menuLabel9thCharacter() const { return QStringLiteral("9th Character"); }
QString AppLocalizationsEn::menuLabel10thCharacter() const { return QStringLiteral("10th Character"); }
QString AppLocalizationsEn::menuLabelCreateCharacter() const { return QStringLiteral("Create Character"); }
QString AppLocalizationsEn::menuLabelDuplicateCharacter() const { return QStringLiteral("Duplicate Character"); }
QString AppLocalizationsEn::menuLabelDeleteCharacter() const { return QStringLiteral("Delete Character"); }
QString AppLocalizationsEn::menuLabelText() const { return QStringLiteral("Text"); }
QString AppLocalizationsEn::menuLabelPlayback() const { return QStringLiteral("Playback/Stop"); }
QString AppLocalizationsEn::menuLabelContinuousPlayback() const { return QStringLiteral("Continuous playback/Stop"); }
QString AppLocalizationsEn::menuLabelExport() const { return QStringLiteral("Export"); }
QString AppLocalizationsEn::menuLabelBatchExport() const { return QStringLiteral("Batch export(All)"); }
QString AppLocalizationsEn::menuLabelBatchExportSelect() const {
  return QStringLiteral("Batch export(Selected block)");
}
QString AppLocalizationsEn::menuLabelTuning() const { return QStringLiteral("Tuning"); }
QString AppLocalizationsEn::menuLabelUndo() const { return QStringLiteral("Undo"); }
QString AppLocalizationsEn::menuLabelRedo() const { return QStringLiteral("Redo"); }
QString AppLocalizationsEn::menuLabelTool() const { return QStringLiteral("Tool"); }
QString AppLocalizationsEn::menuLabelUserDictionary() const { return QStringLiteral("User dictionary"); }
QString AppLocalizationsEn::menuLabelHelp() const { return QStringLiteral("Help"); }
QString AppLocalizationsEn::menuLabelUserManual() const { return QStringLiteral("User Manual"); }
QString AppLocalizationsEn::menuLabelIllustPackageManual() const {
  return QStringLiteral("Illustration Package Creation Guide");
}
QString AppLocalizationsEn::menuLabelVersionInformation() const { return QStringLiteral("Version Information"); }
QString AppLocalizationsEn::menuLabelUpdatesAndNotices() const { return QStringLiteral("Updates and Notices"); }
QString AppLocalizationsEn::messageConfirmDeleteUserCharacter() const {
  return QStringLiteral("Do you want to delete the User character?");
}

QString AppLocalizationsEn::labelWordDictionary() const { return QStringLiteral("Word dictionary"); }
QString AppLocalizationsEn::labelPhraseDictionary() const { return QStringLiteral("Phrase dictionary"); }
QString AppLocalizationsEn::labelSymbolPauseDictionary() const { return QStringLiteral("Symbol pause dictionary"); }
QString AppLocalizationsEn::labelMasterWordDictionary() const { return QStringLiteral("Master word dictionary"); }
QString AppLocalizationsEn::messageUserDictionaryNotFound(const QString& kind, const QString& path,
                                                          const QString& defaultPath) const {
  return kind + QStringLiteral(" (\"") + path + QStringLiteral("\") was not found.\n\nThe path is changed to:\n \"") +
         defaultPath + QStringLiteral("\"");
}
QString AppLocalizationsEn::messageAudioDeviceUnavailable(const QString& device) const {
  return QStringLiteral("The selected playback device cannot be used.\n\n\u3000Device: ") + device +
         QStringLiteral("\n\nThe setting was changed to \"Use the default device\".");
}
QString AppLocalizationsEn::messageNoAudioOutputDevice() const {
  return QStringLiteral("No audio output device is available.\n\nConnect a speaker or headphones and play again.");
}
QString AppLocalizationsEn::messageAudioLibraryUnavailable(const QString& library) const {
  return QStringLiteral("The audio output library cannot be loaded.\n\n\u3000Library: ") + library +
         QStringLiteral("\n\nThe playback device setting was not changed.");
}
QString AppLocalizationsEn::messageSynthesisFailed(const QString& character, const QString& text) const {
  return QStringLiteral("The speech could not be synthesised.\n\n\u3000Character: ") + character +
         QStringLiteral("\n\u3000Text: ") + text;
}
QString AppLocalizationsEn::messageVoiceAlreadyInstalled(const QString& key) const {
  return QStringLiteral("A voice dictionary of the same name is already installed.\n\n\u3000Voice dictionary: ") + key;
}
QString AppLocalizationsEn::messageDictionaryFolderNotInstallable(const QString& path) const {
  return QStringLiteral("An installed dictionary folder cannot be installed again.\n\n\u3000Folder: ") + path;
}
QString AppLocalizationsEn::buttonLabelBrowse() const { return QStringLiteral("Browse"); }
QString AppLocalizationsEn::tooltipClearSearchWord() const { return QStringLiteral("Clear the search words."); }
QString AppLocalizationsEn::dialogOkButtonLabel() const { return QStringLiteral("OK"); }
QString AppLocalizationsEn::dialogCancelButtonLabel() const { return QStringLiteral("Cancel"); }
QString AppLocalizationsEn::loadingWritingText() const { return QStringLiteral(" Writing..."); }

}  // namespace tavrin
