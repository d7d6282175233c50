#pragma once

#include <functional>

#include "characters/character_list_controller.h"
#include "characters/character_list_menu_controller.h"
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
  // Opens the add-character dialog; empty while the dialog is not part of the editor.
  std::function<void()> showAddNewCharacterDialog;
};

}  // namespace tavrin
