#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/outcome.h"

namespace tavrin {

// The samples of a combined export, appended block by block while the run goes on, into a file
// that has no name yet: it lives in the export folder without appearing there, and goes with its
// descriptor however the run ends, also in a crash. Only once the joining has named the combined
// file does it get its header and that name, replacing an existing file in one step. So the pieces
// are never written and read back. While the run goes on, what was appended is flushed on a
// thread of the stream's own, so that the flush before the file is named has little left to wait
// for (it waits for everything not flushed yet). One thread at a time; it may be handed to another
// thread with the work that appends to it, and back.
class CombinedAudioStream {
 public:
  // Nothing when `folder` cannot hold such a file (missing, not writable, or a file system that has
  // no unnamed files); the caller then writes the pieces as separate files.
  static std::unique_ptr<CombinedAudioStream> open(const std::filesystem::path& folder);

  ~CombinedAudioStream();
  CombinedAudioStream(const CombinedAudioStream&) = delete;
  CombinedAudioStream& operator=(const CombinedAudioStream&) = delete;

  // Appends one block's samples. After a failure nothing more is written.
  void append(std::string_view samples);
  // Marks the joined audio as incomplete (a block's samples are missing): the joining fails with
  // `reason`.
  void fail(std::string reason);

  // The samples appended since the last flush, in bytes, past which the next append has the file
  // flushed on the stream's own thread.
  static constexpr std::uint64_t kFlushEvery = std::uint64_t{4} << 20;

  // The bytes of samples appended so far.
  std::uint64_t dataLength() const { return dataLength_; }
  // Why the joined audio cannot be used, once something failed.
  const std::optional<std::string>& failure() const { return failure_; }

  // Puts `header` before the samples and gives the file the name `target`: an existing file there
  // is replaced whole, or stays as it was on failure. Once only.
  Outcome publish(const std::filesystem::path& target, const std::vector<std::uint8_t>& header);

 private:
  class Flusher;

  CombinedAudioStream(int fd, std::filesystem::path folder);
  // Copies the file into `target` where it cannot be linked there (another file system).
  Outcome copyTo(const std::filesystem::path& target, const std::vector<std::uint8_t>& header);

  int fd_;
  std::filesystem::path folder_;
  std::uint64_t dataLength_ = 0;
  // Where the file was last asked to be flushed, in bytes of samples.
  std::uint64_t flushRequested_ = 0;
  std::optional<std::string> failure_;
  // Started at the first flush asked for; ended before the file is named or closed.
  std::unique_ptr<Flusher> flusher_;
};

}  // namespace tavrin
