#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/archive/bounded_zip_archive.h"

namespace tavrin {

// Unpacks an environment file, a zip someone else may have made, into a private folder. Its `format`
// entry is read and checked before anything is written. Every entry's name is checked first: "\"
// counts as a folder separator, and a name that is absolute, holds a ".." part or names no file is
// skipped, as is a link or other special entry; no link is ever made. Sizes are counted while
// unpacking, so an archive that unpacks to more than the limits allow stops at the limit.
// Any thread; the folder is the caller's alone.
class EnvironmentFileUnpacker {
 public:
  // Room for dictionaries of a million words; far above what the export writes.
  static constexpr ZipLimits kLimits{1024, 64ull << 20, 256ull << 20};

  struct Result {
    // False: the `format` entry is missing or does not hold exactly "1"; nothing was unpacked.
    bool formatAccepted = false;
    // The names of the entries left out, as stored.
    std::vector<std::string> skipped;
  };

  // Throws ZipReadError when the file is no readable zip or goes past `limits`, and
  // std::filesystem::filesystem_error when an entry cannot be written into `folder`.
  static Result unpack(const std::filesystem::path& zipFile, const std::filesystem::path& folder,
                       ZipLimits limits = kLimits);

  // The relative path an entry's name stands for; none for a name that would not land on a file or
  // folder strictly inside the folder it is unpacked into.
  static std::optional<std::filesystem::path> entryPath(std::string name);
};

}  // namespace tavrin
