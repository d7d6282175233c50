#pragma once

#include <memory>

#include "app_model/app_settings_engine_specific_notifier.h"
#include "app_model/app_settings_general_notifier.h"
#include "app_model/app_settings_restriction_notifier.h"
#include "app_model/app_settings_save_wave_notifier.h"
#include "app_model/app_settings_tuning_notifier.h"
#include "app_model/app_settings_view_notifier.h"
#include "app_model/settings/app_settings.h"

namespace tavrin {

// The state of one showing of the application settings dialog: the settings current when it
// opened, and working copies of six of their sections that its pages edit. Each copy is made from
// the seed the first time something reads it. Nothing here writes the settings file: OK builds
// the new record with `settingsForOk`. UI thread only.
class AppSettingsDialogController {
 public:
  // What the export section's naming-rule button reaches outside the dialog.
  struct NamingRule {
    AppSettingsSaveWaveNotifier::ShowNamingRuleEditor showEditor;
    AppSettingsSaveWaveNotifier::SavedNamingRule savedRule;
  };

  AppSettingsDialogController(AppSettings appSettings, NamingRule namingRule);
  AppSettingsDialogController(const AppSettingsDialogController&) = delete;
  AppSettingsDialogController& operator=(const AppSettingsDialogController&) = delete;

  const AppSettings& appSettings() const { return appSettings_; }

  AppSettingsGeneralNotifier& updatesAppSettingsGeneralProvider();
  AppSettingsRestrictionNotifier& updateAppSettingsRestrictionProvider();
  AppSettingsTuningNotifier& updatesAppSettingsTuningProvider();
  AppSettingsSaveWaveNotifier& updatesAppSettingsSaveWaveProvider();
  AppSettingsViewNotifier& updateAppSettingsViewProvider();
  AppSettingsEngineSpecificNotifier& updatesAppSettingsEngineSpecificProvider();

  // The record OK saves: the six sections from the working copies; the version and what other
  // parts of the editor may have changed while the dialog was open (notices read, internal state,
  // the character list's filter, the user dictionaries) from `current`, the settings at this
  // moment; the blocks other builds use at their defaults.
  AppSettings settingsForOk(const AppSettings& current);

 private:
  AppSettings appSettings_;
  NamingRule namingRule_;
  std::unique_ptr<AppSettingsGeneralNotifier> general_;
  std::unique_ptr<AppSettingsRestrictionNotifier> restriction_;
  std::unique_ptr<AppSettingsTuningNotifier> tuning_;
  std::unique_ptr<AppSettingsSaveWaveNotifier> saveWave_;
  std::unique_ptr<AppSettingsViewNotifier> view_;
  std::unique_ptr<AppSettingsEngineSpecificNotifier> engineSpecific_;
};

}  // namespace tavrin
