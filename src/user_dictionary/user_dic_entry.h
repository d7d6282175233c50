#pragma once

#include <string>

namespace tavrin {

// What every dictionary entry has.
struct UserDicEntry {
  // The entry's position in its file (line number for word dictionaries, entry number for JSON-lines
  // dictionaries); -1 for an entry that is not stored yet. A position, not a stored field.
  int index = -1;
  // The written form that the engine matches (UTF-8).
  std::string headline;

  bool operator==(const UserDicEntry&) const = default;
};

}  // namespace tavrin
