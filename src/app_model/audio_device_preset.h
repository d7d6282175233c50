#pragma once

#include "app_model/settings/app_settings_general.h"
#include "audio/audio_player_controller.h"

namespace tavrin {

// The player's output device as the settings name it, at start-up and after the settings dialog's
// OK. Nothing reaches the audio worker now: the next playback opens the device.
namespace AudioDevicePreset {
// The use-default flag; with it off, also the saved device (index and name; the rest unknown).
void apply(AudioPlayerController& player, const AppSettingsGeneral& general);
}  // namespace AudioDevicePreset

}  // namespace tavrin
