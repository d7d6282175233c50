#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

#include "project/naming_rule_store.h"
#include "support/coroutine_gate.h"

namespace tavrin::test {

// The naming rule of a settings file in memory: `stored` is what the settings hold (none: they
// cannot be read); every store is kept in `writes`. Stores wait at `gate` and throw when `fail`.
class FakeNamingRuleStore : public NamingRuleStore {
 public:
  std::optional<AppSettingsSaveWaveNamingRule> storedRule() const override { return stored; }
  QCoro::Task<void> storeRule(AppSettingsSaveWaveNamingRule rule) override {
    co_await gate.wait();
    if (fail) throw std::runtime_error("settings not written");
    stored = rule;
    writes.push_back(std::move(rule));
  }

  std::optional<AppSettingsSaveWaveNamingRule> stored = AppSettingsSaveWaveNamingRule{};
  std::vector<AppSettingsSaveWaveNamingRule> writes;
  CoroutineGate gate;
  bool fail = false;
};

}  // namespace tavrin::test
