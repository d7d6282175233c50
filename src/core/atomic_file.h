#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

// The one way the editor writes a file: the bytes go to a sibling named like the target plus
// "_temp", are flushed to disk, and the sibling is renamed over the target. A failure at any step
// leaves the old target as it was.
class AtomicFile {
 public:
  // Returns an error message on failure, nothing on success. Creates no folders.
  static std::optional<std::string> write(const std::filesystem::path& target, std::string_view bytes);

  static std::filesystem::path siblingOf(const std::filesystem::path& target);
};

}  // namespace tavrin
