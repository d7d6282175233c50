#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavrin {

// Assets by key in insertion order; a key occurs at most once. UI thread only, not locked.
template <class Asset>
class AssetRegistry {
 public:
  AssetRegistry(std::string duplicateMessage, std::string absentMessage)
      : duplicateMessage_(std::move(duplicateMessage)), absentMessage_(std::move(absentMessage)) {}

  // Throws std::invalid_argument with the duplicate message, changing nothing, for a held key.
  void add(const Asset& asset) {
    if (contains(asset.dicName())) throw std::invalid_argument(duplicateMessage_);
    assets_.push_back(asset);
  }
  void remove(const std::string& key) {
    std::erase_if(assets_, [&](const Asset& asset) { return asset.dicName() == key; });
  }
  bool contains(const std::string& key) const { return find(key) != assets_.end(); }
  // Throws std::out_of_range with the absent message for a key not held.
  const Asset& at(const std::string& key) const {
    const auto it = find(key);
    if (it == assets_.end()) throw std::out_of_range(absentMessage_);
    return *it;
  }
  std::vector<Asset> list() const { return assets_; }

 private:
  typename std::vector<Asset>::const_iterator find(const std::string& key) const {
    return std::find_if(assets_.begin(), assets_.end(), [&](const Asset& asset) { return asset.dicName() == key; });
  }

  std::string duplicateMessage_;
  std::string absentMessage_;
  std::vector<Asset> assets_;
};

}  // namespace tavrin
