#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "voice/info_key_source.h"
#include "voice_folder_plan.h"

namespace tavrin {

// Makes an installed voice folder Voice/<key>/ under a dictionary folder: the voice file
// <key>.vaxovdic, the enciphered info file ("info.bin" or "infox.bin", carrying the voice file's
// digest) and the illustrations. Every file goes through AtomicFile. Running it again over the same
// folder replaces what it made (an info file or illustration of the other kind is removed, since it
// would win over the new one).
struct VoiceFolderMaker {
  // Returns the folder made, or an error message in `error`.
  static std::optional<std::filesystem::path> make(const std::filesystem::path& dictionaryDir,
                                                   const VoiceFolderPlan& voice, const InfoKeySource& keySource,
                                                   std::string* error);

  // A zip archive of the entries, made in memory. Throws std::runtime_error.
  static std::string zipBytes(const std::vector<std::pair<std::string, std::string>>& entries);
};

}  // namespace tavrin
