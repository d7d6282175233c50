/*
 * Creates a character from the chosen installed voice. The selection is an index into the list
 * taken at construction, and it is checked on reading as well as on setting, because the initial 0
 * is already out of range when no voice is installed.
 */
#include "characters/add_new_character_controller.h"

#include "voice/character/character_settings_controller.h"
#include "voice/character/voice_style_func.h"

namespace tavrin {

std::optional<VoiceAsset> AddNewCharacterController::selectedVoice() const {
  if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(installedVoiceAssetList_.size())) return std::nullopt;
  return installedVoiceAssetList_[static_cast<std::size_t>(selectedIndex_)];
}

void AddNewCharacterController::select(int position) {
  if (position < 0 || position >= static_cast<int>(installedVoiceAssetList_.size())) return;
  selectedIndex_ = position;
}

void AddNewCharacterController::addNewCharacter() {
  const std::optional<VoiceAsset> voice = selectedVoice();
  if (!voice) return;
  // The voice's standard character is named after the voice.
  const std::string name = voice->info().name();
  VoiceTuning tuning = VoiceTuning().withStyles(VoiceStyleFunc::fusionForm(*voice));
  const Character* standard = services_.list.characters().characterMap().find(name);
  // The name alone proves nothing: a user's own character or one with another voice may bear it.
  // In those cases the fresh tuning with the voice's styles stays.
  if (standard && !standard->userCustom() && standard->voiceName() == voice->dicName()) tuning = standard->tuning();
  const Character made(name, voice->dicName(), false, Fusion(), std::move(tuning), Character::emptyIllust());
  services_.tuning.project.characterSettings().copy(made, 0);
}

}  // namespace tavrin
