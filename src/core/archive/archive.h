#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tavrin {

// One member of an archive held in memory: a file with its bytes, or a folder.
struct ArchiveEntry {
  std::string name;
  std::string content;
  int mode = 0;
  int ownerId = 0;
  int groupId = 0;
  // Seconds since 1970-01-01 UTC.
  std::int64_t modificationTime = 0;
  bool isFile = true;

  std::int64_t size() const { return static_cast<std::int64_t>(content.size()); }

  bool operator==(const ArchiveEntry&) const = default;
};

// The members of an archive in their order. A member added under a name already present replaces
// the earlier one in its place.
class Archive {
 public:
  void addFile(ArchiveEntry entry);

  const std::vector<ArchiveEntry>& entries() const { return entries_; }

  bool operator==(const Archive& other) const { return entries_ == other.entries_; }

 private:
  std::vector<ArchiveEntry> entries_;
  std::unordered_map<std::string, std::size_t> indexByName_;
};

}  // namespace tavrin
