#pragma once

#include <string>
#include <vector>

#include "platform/cell.h"

namespace tavrin {

// The voice keys the engine has loaded, in load order; screens and commands test membership to know
// which characters can speak. Every change publishes a new list to the cell's watchers.
// UI thread only.
class LoadedDicNameListNotifier {
 public:
  using Value = std::vector<std::string>;

  const Value& value() const { return cell_.get(); }
  bool contains(const std::string& key) const;
  // Watch through the cell (`watch(owner, ...)` or `listen(...)`).
  Cell<Value>& cell() { return cell_; }

  // Appends the key.
  void addDicName(const std::string& key);
  // Drops every occurrence of the key (a voice the engine unloaded can no longer speak); publishes only
  // when the key was listed.
  void removeDicName(const std::string& key);

 private:
  Cell<Value> cell_;
};

}  // namespace tavrin
