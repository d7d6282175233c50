#include "voice/loaded_dic_name_list_notifier.h"

#include <algorithm>

namespace tavrin {

bool LoadedDicNameListNotifier::contains(const std::string& key) const {
  return std::find(value_.begin(), value_.end(), key) != value_.end();
}

void LoadedDicNameListNotifier::addDicName(const std::string& key) {
  std::vector<std::string> next = value_;
  next.push_back(key);
  value_ = std::move(next);
  emit changed(value_);
}

void LoadedDicNameListNotifier::removeDicName(const std::string& key) {
  if (!contains(key)) return;
  std::vector<std::string> next = value_;
  std::erase(next, key);
  value_ = std::move(next);
  emit changed(value_);
}

}  // namespace tavrin
