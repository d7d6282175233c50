#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/log/log_sink.h"
#include "voice/info_key_source.h"
#include "voice/voice_asset.h"

namespace tavrin {

// One installed voice folder F of key K (F's last component): the dictionary file K.vaxovdic, an info
// file "infox.bin" (preferred) or "info.bin", and the illustrations "images.dat" or the folder "images".
struct VoiceFolder {
  static constexpr const char* dictionaryExtension = ".vaxovdic";

  // The key of a dictionary folder: its last path component (a trailing separator ignored).
  static std::string keyOf(const std::string& folder);
  static std::string dictionaryPath(const std::string& folder);
  static std::string infoPath(const std::string& folder);
  static std::string illustPath(const std::string& folder);

  // Whether F holds an info file and its dictionary file; logs at debug level what is missing.
  static bool checkConfig(const std::string& folder, LogSink& log);

  // The asset of the folder, or nothing (with the reason logged) when the folder is incomplete, its
  // info file does not read, the voice is not Japanese or its dictionary file fails the digest test.
  static std::optional<VoiceAsset> toAsset(const std::string& folder, LogSink& log, const InfoKeySource& keySource);
  // toAsset of each folder, in the folders' order. The folders are read at once on a few threads
  // (the digests and the info files' keys take most of a start-up's scan), so `keySource` is asked
  // from them; what each folder logs reaches `log` on the calling thread, folder by folder.
  static std::vector<std::optional<VoiceAsset>> toAssets(const std::vector<std::string>& folders, LogSink& log,
                                                         const InfoKeySource& keySource);
};

}  // namespace tavrin
