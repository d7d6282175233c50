#pragma once

#include <optional>
#include <vector>

#include "characters/character_list_controller.h"
#include "characters/character_tuning_services.h"
#include "voice/voice_asset_manager.h"

namespace tavrin {

// The add-character dialog: the installed voices as tiles, the chosen one (the first at each
// opening), and the creation of a user character from that voice's standard character. Made for one
// showing; the services outlive it. UI thread only.
class AddNewCharacterController {
 public:
  struct Services {
    CharacterListController& list;
    CharacterTuningServices& tuning;
    const VoiceAssetManager& voices;
  };

  explicit AddNewCharacterController(Services services)
      : services_(services), installedVoiceAssetList_(services.voices.voiceAssetList()) {}

  const std::vector<VoiceAsset>& installedVoiceAssetList() const { return installedVoiceAssetList_; }
  int selectedIndex() const { return selectedIndex_; }
  std::optional<VoiceAsset> selectedVoice() const;

  void select(int position);

  // OK: a user character of the chosen voice, with the live tuning of its standard character (unsaved
  // changes included), no fusion and the voice's illustration, named after the voice with the next
  // free "(n)", at the top of the list and selected; the file is saved.
  void addNewCharacter();

 private:
  Services services_;
  std::vector<VoiceAsset> installedVoiceAssetList_;
  int selectedIndex_ = 0;
};

}  // namespace tavrin
