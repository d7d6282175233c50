#pragma once

#include "app_model/app_settings_section_notifier.h"
#include "app_model/settings/app_settings_engine_specific.h"

namespace tavrin {

// The engine-specific section's working copy of the settings dialog.
class AppSettingsEngineSpecificNotifier : public AppSettingsSectionNotifier<AppSettingsEngineSpecific> {
 public:
  using AppSettingsSectionNotifier::AppSettingsSectionNotifier;

  // Bounded to 0–8 and kept to two decimals.
  void setAppSettingsEngineSpecificMorvekMasterVolume(double volume);
};

}  // namespace tavrin
