#pragma once

#include <string>
#include <vector>

#include "voice/asset_registry.h"
#include "voice/voice_asset.h"

namespace tavrin {

// The installed voices by key, in the order they were added. One per process, owned by the voice
// dictionary manager. UI thread only.
class VoiceAssetManager {
 public:
  static constexpr const char* duplicateMessage = "音声辞書名が重複しています";
  static constexpr const char* absentMessage = "存在しないボイスです";

  VoiceAssetManager() : registry_(duplicateMessage, absentMessage) {}

  // Throws std::invalid_argument(duplicateMessage) for a key already held, changing nothing.
  void add(const VoiceAsset& asset) { registry_.add(asset); }
  void remove(const std::string& key) { registry_.remove(key); }
  bool contains(const std::string& key) const { return registry_.contains(key); }
  // Throws std::out_of_range(absentMessage) for a key not held.
  const VoiceAsset& at(const std::string& key) const { return registry_.at(key); }
  std::vector<VoiceAsset> voiceAssetList() const { return registry_.list(); }

 private:
  AssetRegistry<VoiceAsset> registry_;
};

}  // namespace tavrin
