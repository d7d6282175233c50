#include "core/environment_project_file_config.h"

#include "core/app_error.h"

namespace tavrin {

EnvironmentProjectFileConfig EnvironmentProjectFileConfig::fromString(const std::string& text) {
  if (text.find(':') != std::string::npos) throw ArgumentError(text + "の指定値が不正です。");
  EnvironmentProjectFileConfig config;
  config.extension_ = text;
  config.enabled_ = true;
  return config;
}

}  // namespace tavrin
