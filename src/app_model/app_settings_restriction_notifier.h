#pragma once

#include "app_model/app_settings_section_notifier.h"
#include "app_model/settings/app_settings_restriction.h"

namespace tavrin {

// The restriction block, carried through the settings dialog unchanged.
class AppSettingsRestrictionNotifier : public AppSettingsSectionNotifier<AppSettingsRestriction> {
 public:
  using AppSettingsSectionNotifier::AppSettingsSectionNotifier;
};

}  // namespace tavrin
