#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/outcome.h"

namespace tavrin {

// The one way the editor writes a file: the bytes go to a sibling named like the target plus
// "_temp", are flushed to disk, and the sibling is renamed over the target. A failure at any step
// leaves the old target as it was.
class AtomicFile {
 public:
  // Fails with the step and the system's reason in the message. Creates no folders.
  static Outcome write(const std::filesystem::path& target, std::string_view bytes);

  static std::filesystem::path siblingOf(const std::filesystem::path& target);
};

}  // namespace tavrin
