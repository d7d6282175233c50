#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/outcome.h"

namespace tavrin {

// The one way the editor writes a file: the bytes go to a sibling named like the target plus
// "_temp", are flushed to disk, and the sibling is renamed over the target. A failure at any step
// leaves the old target as it was. The sibling is always created anew, never opened through a link:
// a stale one left by a crash is removed first (a link itself, not what it points at).
//
// A replaced file stays the file the user had: a target that is a link is written where the link
// leads (the link stays), the new file gets the old one's permissions and, where the system allows,
// its owner, and a file that may not be written (no write permission for anyone, read-only for this
// user or on a read-only drive) is refused rather than replaced, although the rename could.
class AtomicFile {
 public:
  // Fails with the step and the system's reason in the message, and the system's error number as
  // the outcome's code. Creates no folders.
  static Outcome write(const std::filesystem::path& target, std::string_view bytes);
  // Hands the file's bytes over piece by piece, so a large file is never whole in memory.
  // A sink call gives false once writing has failed; the producer may then stop early.
  using Sink = std::function<bool(std::string_view)>;
  static Outcome writeWith(const std::filesystem::path& target, const std::function<void(const Sink&)>& produce);

  static std::filesystem::path siblingOf(const std::filesystem::path& target);

  // Where the bytes for `target` land: the path with every link on the way followed (also a link
  // that points at nothing yet). Nothing when the links go round in a loop.
  static std::optional<std::filesystem::path> finalPathOf(const std::filesystem::path& target);

  // Whether the file at `finalPath` (links already followed) may be replaced: a missing file may, an
  // existing one when it is a regular file this user may write and that has a write permission
  // at all (root may write anything, but a file marked read-only stays as it is).
  static Outcome checkReplaceable(const std::filesystem::path& finalPath);

  // Gives the file open as `fd` the owner (where permitted) and permissions of the file at `target`,
  // when there is one.
  static Outcome takeOverOwnerAndMode(int fd, const std::filesystem::path& target);

  // Creates the sibling of `target` (links already followed) exclusively and returns its descriptor
  // open for writing, with the target's permissions and owner when the target exists, or -1 with
  // `error` (and `code`, the system's error number) set. Refuses a target that checkReplaceable
  // refuses. The caller closes it and renames or removes the sibling.
  static int createSibling(const std::filesystem::path& target, std::string& error, int* code = nullptr);

  // Removes a sibling of `target` left by a crash (a file or a link, never what a link points at).
  // False when something else is in its place.
  static bool removeStaleSibling(const std::filesystem::path& target);

  // Flushes the folder of `target`, so that a rename into it is durable.
  static void syncFolderOf(const std::filesystem::path& target);
};

}  // namespace tavrin
