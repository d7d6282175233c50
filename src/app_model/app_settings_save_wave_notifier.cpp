#include "app_model/app_settings_save_wave_notifier.h"
#include "core/record/record_func.h"

namespace tavrin {

AppSettingsSaveWaveNotifier::AppSettingsSaveWaveNotifier(AppSettingsSaveWave initial, ShowNamingRuleEditor showEditor,
                                                         SavedNamingRule savedRule)
    : AppSettingsSectionNotifier(std::move(initial)),
      showEditor_(std::move(showEditor)),
      savedRule_(std::move(savedRule)) {}

void AppSettingsSaveWaveNotifier::setExportAllAction(GeneralExportAllAction action) {
  setState(RecordFunc::with(state(), &AppSettingsSaveWave::exportAllAction, action));
  if (action == GeneralExportAllAction::combine)
    setState(RecordFunc::with(state(), &AppSettingsSaveWave::saveLab, false));
}

QCoro::Task<void> AppSettingsSaveWaveNotifier::bootEditNamingRuleDialog() {
  if (showEditor_) co_await showEditor_();
  setState(RecordFunc::with(state(), &AppSettingsSaveWave::namingRule, savedRule_()));
}

}  // namespace tavrin
