#include "voice/loaded_dic_name_list_notifier.h"

#include <algorithm>

namespace tavrin {

bool LoadedDicNameListNotifier::contains(const std::string& key) const {
  return std::find(value().begin(), value().end(), key) != value().end();
}

void LoadedDicNameListNotifier::addDicName(const std::string& key) {
  cell_.update([&](const Value& current) {
    Value next = current;
    next.push_back(key);
    return next;
  });
}

void LoadedDicNameListNotifier::removeDicName(const std::string& key) {
  if (!contains(key)) return;
  cell_.update([&](const Value& current) {
    Value next = current;
    std::erase(next, key);
    return next;
  });
}

}  // namespace tavrin
