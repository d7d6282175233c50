#pragma once

#include <filesystem>
#include <string>

namespace tavrin::app_model_internal {

enum class FolderCopyOutcome {
  copied,
  sourceMissing,
  // The source is the destination, lies inside it or holds it: replacing one would destroy the other.
  overlapping,
  failed,
};

// Copies the folder `source` to `destination`, replacing what is there only once the whole copy
// is complete: the copy goes into a fresh sibling of the destination first, so a failed copy leaves
// the installed folder as it was. `error` receives the reason of a failure.
FolderCopyOutcome copyFolderReplacing(const std::filesystem::path& source, const std::filesystem::path& destination,
                                      std::string& error);

}  // namespace tavrin::app_model_internal
