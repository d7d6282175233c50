#pragma once

#include "app_model/app_settings_section_notifier.h"
#include "app_model/settings/app_settings_view.h"
#include "core/record/record_func.h"

namespace tavrin {

// The view section's working copy of the settings dialog; the saved frame and pane dividers are
// kept as they were when the dialog opened.
class AppSettingsViewNotifier : public AppSettingsSectionNotifier<AppSettingsView> {
 public:
  using AppSettingsSectionNotifier::AppSettingsSectionNotifier;

  void setAppSettingsWindowSetupLocationMode(ViewWindowSetupLocationMode mode) {
    setState(RecordFunc::with(state(), &AppSettingsView::window, &AppSettingsViewWindow::mode, mode));
  }
};

}  // namespace tavrin
