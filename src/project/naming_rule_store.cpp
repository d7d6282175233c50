#include "project/naming_rule_store.h"

#include "app_model/app_model.h"
#include "core/record/record_func.h"

namespace tavrin {

std::optional<AppSettingsSaveWaveNamingRule> AppModelNamingRuleStore::storedRule() const {
  return appModel_.appSettings().saveWave.namingRule;
}

QCoro::Task<void> AppModelNamingRuleStore::storeRule(AppSettingsSaveWaveNamingRule rule) {
  const AppSettings& settings = appModel_.appSettings();
  co_await appModel_.updateAppSettings(
      RecordFunc::with(settings, &AppSettings::saveWave, &AppSettingsSaveWave::namingRule, std::move(rule)));
}

}  // namespace tavrin
