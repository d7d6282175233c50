#include "voice/installed_info_key_source.h"

#include <cstdlib>

#include "voice/file_info_key_source.h"

namespace tavrin {

std::optional<std::string> InstalledInfoKeySource::password() const {
  if (const char* value = std::getenv(environmentVariable)) {
    if (auto key = FileInfoKeySource::trimmed(value)) return key;
  }
  return FileInfoKeySource(settingsDir_ / fileName).password();
}

}  // namespace tavrin
