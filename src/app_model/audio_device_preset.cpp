#include "app_model/audio_device_preset.h"

namespace tavrin::AudioDevicePreset {

void apply(AudioPlayerController& player, const AppSettingsGeneral& general) {
  player.setUseDefaultDevice(general.usedDefaultAudioDevice);
  if (!general.usedDefaultAudioDevice) {
    player.setSelectedDevice(AudioDeviceInfo(general.audioDevice.index, general.audioDevice.name, -1, -1.0, ""));
  }
}

}  // namespace tavrin::AudioDevicePreset
