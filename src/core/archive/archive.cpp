#include "core/archive/archive.h"

namespace tavrin {

void Archive::addFile(ArchiveEntry entry) {
  const auto [held, added] = indexByName_.try_emplace(entry.name, entries_.size());
  if (added) {
    entries_.push_back(std::move(entry));
  } else {
    entries_[held->second] = std::move(entry);
  }
}

}  // namespace tavrin
