#pragma once

#include <functional>
#include <map>
#include <string>

namespace tavrin {

// The screen elements of one owner (a pane, an editor) that can be asked to build again, by a key
// unique among them. An element registers itself when it comes on screen and removes itself when it
// goes. UI thread only.
class GlobalKeyManager {
 public:
  static constexpr const char* duplicateKeyMessage = "key が重複しています";

  // Throws StateError(duplicateKeyMessage) when `key` is registered already, changing nothing.
  void registKey(const std::string& key, std::function<void()> rebuild);
  // A key that is not registered changes nothing.
  void removeKey(const std::string& key);
  bool contains(const std::string& key) const { return entries_.contains(key); }
  std::size_t size() const { return entries_.size(); }

  // Builds every registered element again. An element may remove itself or others while this runs.
  void rebuild();
  // Builds the element of `key` again; a key that is not registered does nothing.
  void rebuild(const std::string& key);

 private:
  std::map<std::string, std::function<void()>> entries_;
};

}  // namespace tavrin
