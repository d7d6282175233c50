#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/outcome.h"

namespace tavrin {

// Many files written with the guarantee of AtomicFile (each target is its old or its new content,
// never a torn mix) for less than two flushes per file: each file goes to its sibling unflushed, and
// commit() flushes every sibling not flushed yet (at once, one syncfs per file system, when there are
// many), then renames each over its target and flushes the folders. Until commit() the targets are unchanged. For bulk
// writes such as exporting every block; a single file still goes through AtomicFile. Whatever is
// staged and not committed is committed when the batch ends. Threads may write into it at the
// same time (a writing thread and the one answering for files it could not write).
class AtomicFileBatch {
 public:
  enum class Durability {
    // Each target holds its old or its new content, also after a crash.
    durable,
    // Files read back and deleted within the same run (the pieces of a combined export): nothing is
    // flushed; a crash may leave them incomplete.
    scratch,
  };

  explicit AtomicFileBatch(Durability durability = Durability::durable);
  ~AtomicFileBatch();
  AtomicFileBatch(const AtomicFileBatch&) = delete;
  AtomicFileBatch& operator=(const AtomicFileBatch&) = delete;

  // Writes `bytes` to the sibling of `target` (where its links lead, as AtomicFile does). On failure
  // nothing is staged. Writing a staged target again replaces the staged bytes.
  Outcome write(const std::filesystem::path& target, std::string_view bytes);

  // Has the files staged before the previous call flushed on a thread of the batch's own, without
  // waiting: their write-back, started as they were written, has had the time between the two
  // calls. A long run that calls this as it goes spreads its flushing over the run, and commit()
  // finds little left to wait for. Durable batches only; a file that cannot be flushed there is
  // left to commit(), which reports it.
  void flushEarlierFiles();

  // Flushes and renames everything staged; returns one failure per target that could not be
  // replaced (its sibling is removed and the target left as it was). The batch is empty afterwards.
  std::vector<Outcome> commit();

  std::size_t stagedCount() const;

 private:
  class Flusher;

  Durability durability_;
  mutable std::mutex mutex_;
  // Targets in the order they were first written.
  std::vector<std::filesystem::path> staged_;
  std::unordered_set<std::string> stagedNames_;
  // Durable targets written and not flushed yet, in the order written (a target written again after
  // its flush comes again); the first `earlier_` of them were there at the last flushEarlierFiles().
  std::vector<std::filesystem::path> unflushed_;
  std::size_t earlier_ = 0;
  std::unique_ptr<Flusher> flusher_;
};

}  // namespace tavrin
