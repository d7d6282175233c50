#include "main_window/view/main_page_objects.h"

// The character pane: the list, its menu, the character tuning panel and the dialogs it opens.

namespace tavrin {

using main_page::TextFieldCommandsAdapter;

QWidget* MainPageComposition::buildCharacterPane() {
  Objects& o = *objects_;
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
      .helpUrl = QUrl(QString::fromLatin1(main_page::illustPackageManualUrl)),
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
  auto* characterList = new CharacterListMain(*o.characterPane);
  characterList->setObjectName(QStringLiteral("characterListMain"));
  return characterList;
}

}  // namespace tavrin
