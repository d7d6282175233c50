#pragma once

#include <filesystem>

#include "voice/info_key_source.h"

namespace tavrin {

// The installation's password: the environment variable TAVRIN_VOICE_INFO_KEY when it is set and not
// blank, else the file "voice_info.key" in the settings folder (the application-support folder's
// "Preferences", where the set-up installs it).
class InstalledInfoKeySource : public InfoKeySource {
 public:
  static constexpr const char* environmentVariable = "TAVRIN_VOICE_INFO_KEY";
  static constexpr const char* fileName = "voice_info.key";

  explicit InstalledInfoKeySource(std::filesystem::path settingsDir) : settingsDir_(std::move(settingsDir)) {}
  std::optional<std::string> password() const override;

 private:
  std::filesystem::path settingsDir_;
};

}  // namespace tavrin
