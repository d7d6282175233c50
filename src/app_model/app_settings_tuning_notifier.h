#pragma once

#include "app_model/app_settings_section_notifier.h"
#include "app_model/settings/app_settings_tuning.h"
#include "core/record/record_func.h"

namespace tavrin {

// The tuning section's working copy of the settings dialog; the undo history size is not a setting.
class AppSettingsTuningNotifier : public AppSettingsSectionNotifier<AppSettingsTuning> {
 public:
  using AppSettingsSectionNotifier::AppSettingsSectionNotifier;

  void setTuningAutomationEditUnit(TuningAutomationEditUnit unit) {
    setState(RecordFunc::with(state(), &AppSettingsTuning::automationEditUnit, unit));
  }
};

}  // namespace tavrin
