#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/outcome.h"
#include "voice/info_key_source.h"
#include "voice/voice_dic_info.h"

namespace tavrin {

// The writing side of the info files, in exactly the scheme InfoBin::read deciphers. Used by the voice
// folder maker and by tests that make voice folders.
struct InfoBinWriter {
  // <VoiceDicInfo> with the record's JSON form turned back into elements.
  static std::string toXml(const VoiceDicInfo& info);

  // A whole info file for any XML text, with a fresh random salt and initialisation vector.
  static std::string encipher(std::string_view xml, std::string_view password);
  // The same with a given 16-byte salt and initialisation vector (stable bytes).
  static std::string encipher(std::string_view xml, std::string_view password, std::string_view salt,
                              std::string_view iv);

  // Writes the record's info file through AtomicFile. Returns an error message on failure (the key
  // source giving nothing yields InfoBin::noKeyMessage), nothing on success.
  static Outcome write(const std::filesystem::path& target, const VoiceDicInfo& info, const InfoKeySource& keySource);
};

}  // namespace tavrin
