#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Interim copy of core's path converter, in its own namespace so that it cannot clash with core's;
// the settings switch to core's once src/core provides it.

namespace tavrin::interim {

// Stores a path as URI text: an absolute path as a file URI, a relative one as a relative
// reference, both percent-encoded byte by byte (so any file-name bytes survive), the empty path
// as the empty text.
struct PathToJsonConverter {
  static std::string toJson(const std::filesystem::path& path);

  // Throws std::invalid_argument for text that is not a URI or names no local file path
  // (another scheme, a host, a query or a fragment).
  static std::filesystem::path fromJson(std::string_view text);
};

}  // namespace tavrin::interim
