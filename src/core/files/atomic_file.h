#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/outcome.h"

namespace tavrin {

// The one way the editor writes a file: the bytes go to a sibling named like the target plus
// "_temp", are flushed to disk, and the sibling is renamed over the target. A failure at any step
// leaves the old target as it was. The sibling is always created anew, never opened through a link:
// a stale one left by a crash is removed first (a link itself, not what it points at).
class AtomicFile {
 public:
  // Fails with the step and the system's reason in the message. Creates no folders.
  static Outcome write(const std::filesystem::path& target, std::string_view bytes);
  // Hands the file's bytes over piece by piece, so a large file is never whole in memory.
  // A sink call gives false once writing has failed; the producer may then stop early.
  using Sink = std::function<bool(std::string_view)>;
  static Outcome writeWith(const std::filesystem::path& target, const std::function<void(const Sink&)>& produce);

  static std::filesystem::path siblingOf(const std::filesystem::path& target);

  // Creates the sibling of `target` exclusively and returns its descriptor open for writing, or -1
  // with `error` set. The caller closes it and renames or removes the sibling.
  static int createSibling(const std::filesystem::path& target, std::string& error);

  // Removes a sibling of `target` left by a crash (a file or a link, never what a link points at).
  // False when something else is in its place.
  static bool removeStaleSibling(const std::filesystem::path& target);

  // Flushes the folder of `target`, so that a rename into it is durable.
  static void syncFolderOf(const std::filesystem::path& target);
};

}  // namespace tavrin
