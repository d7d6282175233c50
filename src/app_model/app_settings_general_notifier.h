#pragma once

#include "app_model/app_settings_section_notifier.h"
#include "app_model/settings/app_settings_general.h"
#include "core/record/record_func.h"

namespace tavrin {

// The general section's working copy of the settings dialog.
class AppSettingsGeneralNotifier : public AppSettingsSectionNotifier<AppSettingsGeneral> {
 public:
  using AppSettingsSectionNotifier::AppSettingsSectionNotifier;

  void setAudioDevice(AppSettingsGeneralAudioDevice device) {
    setState(RecordFunc::with(state(), &AppSettingsGeneral::audioDevice, std::move(device)));
  }
  void setUsedDefaultAudioDevice(bool value) {
    setState(RecordFunc::with(state(), &AppSettingsGeneral::usedDefaultAudioDevice, value));
  }
  void setLatencyMode(GeneralLatencyMode mode) {
    setState(RecordFunc::with(state(), &AppSettingsGeneral::latencyMode, mode));
  }
  // Milliseconds; the settings page bounds it.
  void setLatencyValue(int milliseconds) {
    setState(RecordFunc::with(state(), &AppSettingsGeneral::latencyValue, milliseconds));
  }
  void setPlayMethod(GeneralPlayMethod method) {
    setState(RecordFunc::with(state(), &AppSettingsGeneral::playMethod, method));
  }
};

}  // namespace tavrin
