#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "voice/info_key_source.h"
#include "voice/voice_dic_info.h"

namespace tavrin {

// A voice info file that cannot be read: missing, no password, damaged, enciphered under another
// password, or holding a record that does not read. The message names the cause.
class InfoBinError : public std::runtime_error {
 public:
  explicit InfoBinError(const std::string& message) : std::runtime_error(message) {}
};

// Reader of the enciphered info files ("infox.bin", "info.bin") and the integrity test that ties an
// info record to its voice dictionary file. Runs on the caller's thread; keeps nothing.
struct InfoBin {
  static constexpr const char* missingMessage = "info.bin does not exist.";
  static constexpr const char* noKeyMessage = "keyを取得できませんでした";
  // Only this much of a dictionary file takes part in its digest.
  static constexpr std::size_t hashedPrefixBytes = 1048576;
  // An info document is a few kilobytes; one that inflates past this is refused.
  static constexpr std::size_t maxDocumentBytes = 1048576;

  // Layout: 16 bytes of salt, 16 bytes of initialisation vector, then the cipher text of a raw DEFLATE
  // stream of the UTF-8 XML document. Throws InfoBinError.
  static VoiceDicInfo read(const std::filesystem::path& path, const InfoKeySource& keySource);

  // True when the digest of the dictionary file equals the record's hashCodeString exactly; an empty
  // hashCodeString never matches. Throws InfoBinError when the file cannot be read.
  static bool compareHash(const VoiceDicInfo& info, const std::filesystem::path& dicPath);

  // Base64 (with padding) of the SHA-512 digest of the file's first hashedPrefixBytes bytes.
  static std::string digestOf(const std::filesystem::path& dicPath);
};

}  // namespace tavrin
