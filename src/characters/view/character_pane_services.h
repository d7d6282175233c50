#pragma once

#include <QCoro/QCoroTask>
#include <functional>
#include <string>

#include "characters/character_list_controller.h"
#include "characters/character_list_menu_controller.h"
#include "characters/character_tuning_services.h"
#include "characters/illust_icons.h"
#include "platform/clock.h"
#include "platform/navigator.h"
#include "voice/lang_asset_manager.h"
#include "voice/voice_asset_manager.h"

namespace tavrin {

// What the widgets of the character pane use; everything outlives the pane.
struct CharacterPaneServices {
  CharacterListController& list;
  CharacterListMenuController& menu;
  const VoiceAssetManager& voices;
  const LangAssetManager& langs;
  const IllustIcons& icons;
  Clock& clock;
  Navigator& navigator;
  CharacterTuningServices& tuning;
  // Opens the add-character dialog (through the menu command, which stops playback first).
  std::function<void()> showAddNewCharacterDialog;
  // Opens the change-illustration dialog of a character and completes when it has closed; empty
  // where no dialog can be shown.
  std::function<QCoro::Task<void>(std::string characterKey)> showChangeIllustDialog;
};

}  // namespace tavrin
