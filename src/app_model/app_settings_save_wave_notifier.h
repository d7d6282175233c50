#pragma once

#include <functional>

#include <QCoro/QCoroTask>

#include "app_model/app_settings_section_notifier.h"
#include "app_model/settings/app_settings_save_wave.h"
#include "core/record/record_func.h"

namespace tavrin {

// The save-wave section's working copy of the settings dialog.
class AppSettingsSaveWaveNotifier : public AppSettingsSectionNotifier<AppSettingsSaveWave> {
 public:
  // Shows the naming-rule editor over the calling page and completes once it has closed; a
  // confirmed editor has saved its rule through the application model by then.
  using ShowNamingRuleEditor = std::function<QCoro::Task<void>()>;
  // The naming rule of the application model's current settings.
  using SavedNamingRule = std::function<AppSettingsSaveWaveNamingRule()>;

  AppSettingsSaveWaveNotifier(AppSettingsSaveWave initial, ShowNamingRuleEditor showEditor, SavedNamingRule savedRule);

  void setSaveWaveFormat(GeneralSaveWaveFormat format) {
    setState(RecordFunc::with(state(), &AppSettingsSaveWave::format, format));
  }
  // Combining all blocks into one file writes no label file: `combine` also clears saveLab.
  void setExportAllAction(GeneralExportAllAction action);
  void setSaveText(bool value) { setState(RecordFunc::with(state(), &AppSettingsSaveWave::saveText, value)); }
  void setSaveLab(bool value) { setState(RecordFunc::with(state(), &AppSettingsSaveWave::saveLab, value)); }
  void setTextEncoding(GeneralTextEncoding encoding) {
    setState(RecordFunc::with(state(), &AppSettingsSaveWave::textEncoding, encoding));
  }
  // Sets the path selection mode (the name is the settings page's).
  void setPlayMethod(GeneralFilePathSelectionMode mode) {
    setState(RecordFunc::with(state(), &AppSettingsSaveWave::filePathSelectionMode, mode));
  }
  void setAppSettingsSaveWaveCustomPauseEnable(bool value) {
    setState(RecordFunc::with(state(), &AppSettingsSaveWave::customPause,
                              &GeneralAppSettingsSaveWaveCustomPause::enable, value));
  }
  void setAppSettingsSaveWaveCustomPauseHead(int milliseconds) {
    setState(RecordFunc::with(state(), &AppSettingsSaveWave::customPause, &GeneralAppSettingsSaveWaveCustomPause::head,
                              milliseconds));
  }
  void setAppSettingsSaveWaveCustomPauseTail(int milliseconds) {
    setState(RecordFunc::with(state(), &AppSettingsSaveWave::customPause, &GeneralAppSettingsSaveWaveCustomPause::tail,
                              milliseconds));
  }
  // After the editor closes, confirmed or not, the working copy holds the saved rule; its other
  // unsaved values stay.
  QCoro::Task<void> bootEditNamingRuleDialog();

 private:
  ShowNamingRuleEditor showEditor_;
  SavedNamingRule savedRule_;
};

}  // namespace tavrin
