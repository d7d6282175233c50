#include "core/environment.h"

#include "core/build_config.h"

namespace tavrin {

// Function-local statics: parsed once, thread-safe, and retried on the next read if parsing threw.
AppType Environment::appType() {
  static const AppType value = AppTypeFunc::byName(TAVRIN_CONFIG_APP_TYPE);
  return value;
}

const EnvironmentUserDicConfig& Environment::wdic() {
  static const auto value = EnvironmentUserDicConfig::fromString(TAVRIN_CONFIG_WDIC);
  return value;
}

const EnvironmentUserDicConfig& Environment::pdic() {
  static const auto value = EnvironmentUserDicConfig::fromString(TAVRIN_CONFIG_PDIC);
  return value;
}

const EnvironmentUserDicConfig& Environment::sdic() {
  static const auto value = EnvironmentUserDicConfig::fromString(TAVRIN_CONFIG_SDIC);
  return value;
}

const EnvironmentUserDicConfig& Environment::masterWdic() {
  static const auto value = EnvironmentUserDicConfig::fromString(TAVRIN_CONFIG_MASTER_WDIC);
  return value;
}

const EnvironmentUserDicConfig& Environment::tuningAssets() {
  static const auto value = EnvironmentUserDicConfig::fromString(TAVRIN_CONFIG_TUNING_ASSETS);
  return value;
}

const EnvironmentProjectFileConfig& Environment::projectFileConfig() {
  static const auto value = EnvironmentProjectFileConfig::fromString(TAVRIN_CONFIG_PROJECT_FILE);
  return value;
}

std::filesystem::path Environment::appDirs() { return std::filesystem::path("Vaxo") / "TAVRIN Editor" / "2.0"; }

}  // namespace tavrin
