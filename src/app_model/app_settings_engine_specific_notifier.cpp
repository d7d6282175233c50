#include "app_model/app_settings_engine_specific_notifier.h"

#include <QByteArray>

namespace tavrin {

void AppSettingsEngineSpecificNotifier::setAppSettingsEngineSpecificMorvekMasterVolume(double volume) {
  double bounded = volume;
  if (volume < 0) {
    bounded = 0;
  } else if (volume > 8) {
    bounded = 8;
  } else {
    // Through two-decimal text, independent of the user's locale.
    bounded = QByteArray::number(volume, 'f', 2).toDouble();
  }
  AppSettingsEngineSpecific section;
  section.morvek.masterVolume = bounded;
  setState(section);
}

}  // namespace tavrin
