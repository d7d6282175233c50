#include "app_model/app_settings_engine_specific_notifier.h"

#include "core/record/record_func.h"

namespace tavrin {

void AppSettingsEngineSpecificNotifier::setAppSettingsEngineSpecificMorvekMasterVolume(double volume) {
  AppSettingsEngineSpecific section;
  section.morvek.masterVolume = RecordFunc::fieldOf<&AppSettingsEngineSpecificMorvek::masterVolume>().clamp(volume);
  setState(section);
}

}  // namespace tavrin
