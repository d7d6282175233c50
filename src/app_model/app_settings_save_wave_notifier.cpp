#include "app_model/app_settings_save_wave_notifier.h"

namespace tavrin {

AppSettingsSaveWaveNotifier::AppSettingsSaveWaveNotifier(AppSettingsSaveWave initial, ShowNamingRuleEditor showEditor,
                                                         SavedNamingRule savedRule)
    : AppSettingsSectionNotifier(std::move(initial)),
      showEditor_(std::move(showEditor)),
      savedRule_(std::move(savedRule)) {}

void AppSettingsSaveWaveNotifier::setExportAllAction(GeneralExportAllAction action) {
  setState(state().withExportAllAction(action));
  if (action == GeneralExportAllAction::combine) setState(state().withSaveLab(false));
}

QCoro::Task<void> AppSettingsSaveWaveNotifier::bootEditNamingRuleDialog() {
  if (showEditor_) co_await showEditor_();
  setState(state().withNamingRule(savedRule_()));
}

}  // namespace tavrin
