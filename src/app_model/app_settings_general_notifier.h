#pragma once

#include "app_model/app_settings_section_notifier.h"
#include "app_model/settings/app_settings_general.h"

namespace tavrin {

// The general section's working copy of the settings dialog.
class AppSettingsGeneralNotifier : public AppSettingsSectionNotifier<AppSettingsGeneral> {
 public:
  using AppSettingsSectionNotifier::AppSettingsSectionNotifier;

  void setAudioDevice(AppSettingsGeneralAudioDevice device) { setState(state().withAudioDevice(std::move(device))); }
  void setUsedDefaultAudioDevice(bool value) { setState(state().withUsedDefaultAudioDevice(value)); }
  void setLatencyMode(GeneralLatencyMode mode) { setState(state().withLatencyMode(mode)); }
  // Milliseconds; the settings page bounds it.
  void setLatencyValue(int milliseconds) { setState(state().withLatencyValue(milliseconds)); }
  void setPlayMethod(GeneralPlayMethod method) { setState(state().withPlayMethod(method)); }
};

}  // namespace tavrin
