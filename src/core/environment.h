#pragma once

#include <filesystem>

#include "core/app_type.h"
#include "core/environment_project_file_config.h"
#include "core/environment_user_dic_config.h"

namespace tavrin {

// The configuration fixed when the editor is built. Each value is parsed at its first read and
// kept; a value that fails to parse fails again at every read.
class Environment {
 public:
  static AppType appType();
  static const EnvironmentUserDicConfig& wdic();
  static const EnvironmentUserDicConfig& pdic();
  static const EnvironmentUserDicConfig& sdic();
  static const EnvironmentUserDicConfig& masterWdic();
  static const EnvironmentUserDicConfig& tuningAssets();
  static const EnvironmentProjectFileConfig& projectFileConfig();

  // The application's relative folder: Vaxo/TAVRIN Editor/2.0.
  static std::filesystem::path appDirs();
};

}  // namespace tavrin
