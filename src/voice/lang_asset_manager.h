#pragma once

#include <string>
#include <vector>

#include "voice/asset_registry.h"
#include "voice/lang_asset.h"

namespace tavrin {

// The installed language dictionaries by key, in the order they were added. One per process, owned
// by the language dictionary manager. UI thread only.
class LangAssetManager {
 public:
  static constexpr const char* duplicateMessage = "言語辞書名が重複しています";
  static constexpr const char* absentMessage = "存在しない言語辞書です。";

  LangAssetManager() : registry_(duplicateMessage, absentMessage) {}

  void add(const LangAsset& asset) { registry_.add(asset); }
  void remove(const std::string& key) { registry_.remove(key); }
  bool contains(const std::string& key) const { return registry_.contains(key); }
  const LangAsset& at(const std::string& key) const { return registry_.at(key); }
  std::vector<LangAsset> langAssetList() const { return registry_.list(); }

 private:
  AssetRegistry<LangAsset> registry_;
};

}  // namespace tavrin
