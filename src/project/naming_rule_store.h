#pragma once

#include <optional>

#include <QCoro/QCoroTask>

#include "app_model/settings/app_settings_save_wave_naming_rule.h"

namespace tavrin {

class AppModel;

// The naming rule in the application settings, as the export dialogs read and store it. UI thread
// only.
class NamingRuleStore {
 public:
  virtual ~NamingRuleStore() = default;
  // The stored rule; none when the settings cannot be read.
  virtual std::optional<AppSettingsSaveWaveNamingRule> storedRule() const = 0;
  // Stores `rule` in a copy of the settings that differs only in it and writes the settings file.
  // Failures go to the caller.
  virtual QCoro::Task<void> storeRule(AppSettingsSaveWaveNamingRule rule) = 0;
};

// The store over the application model's settings.
class AppModelNamingRuleStore : public NamingRuleStore {
 public:
  explicit AppModelNamingRuleStore(AppModel& appModel) : appModel_(appModel) {}
  std::optional<AppSettingsSaveWaveNamingRule> storedRule() const override;
  QCoro::Task<void> storeRule(AppSettingsSaveWaveNamingRule rule) override;

 private:
  AppModel& appModel_;
};

}  // namespace tavrin
