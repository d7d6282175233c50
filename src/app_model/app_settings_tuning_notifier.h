#pragma once

#include "app_model/app_settings_section_notifier.h"
#include "app_model/settings/app_settings_tuning.h"

namespace tavrin {

// The tuning section's working copy of the settings dialog; the undo history size is not a setting.
class AppSettingsTuningNotifier : public AppSettingsSectionNotifier<AppSettingsTuning> {
 public:
  using AppSettingsSectionNotifier::AppSettingsSectionNotifier;

  void setTuningAutomationEditUnit(TuningAutomationEditUnit unit) { setState(state().withAutomationEditUnit(unit)); }
};

}  // namespace tavrin
