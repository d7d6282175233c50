#include "platform/registry.h"

namespace tavrin {

namespace {

struct Entries {
  std::mutex mutex;
  std::unordered_map<std::type_index, std::shared_ptr<void>> instances;
};

// The one piece of process-wide mutable state: everything else that must be found globally is
// registered here.
Entries& entries() {
  static Entries instance;
  return instance;
}

}  // namespace

void Registry::store(std::type_index type, std::shared_ptr<void> instance) {
  std::shared_ptr<void> previous;
  {
    std::lock_guard lock(entries().mutex);
    auto& slot = entries().instances[type];
    previous = std::exchange(slot, std::move(instance));
  }
}

std::shared_ptr<void> Registry::load(std::type_index type) {
  std::lock_guard lock(entries().mutex);
  auto it = entries().instances.find(type);
  return it == entries().instances.end() ? nullptr : it->second;
}

void Registry::erase(std::type_index type) {
  std::shared_ptr<void> previous;
  {
    std::lock_guard lock(entries().mutex);
    auto it = entries().instances.find(type);
    if (it == entries().instances.end()) return;
    previous = std::move(it->second);
    entries().instances.erase(it);
  }
}

void Registry::reset() {
  std::unordered_map<std::type_index, std::shared_ptr<void>> dropped;
  {
    std::lock_guard lock(entries().mutex);
    dropped.swap(entries().instances);
  }
}

}  // namespace tavrin
