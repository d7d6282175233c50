#pragma once

#include <optional>
#include <string>

#include "core/archive/archive.h"

namespace tavrin {

// Writes archives as ustar. A name over 100 bytes is split at a "/" into a prefix of at most 155
// bytes and a name of at most 100. Failures are TarFormatErrors.
class TarEncoderEx {
 public:
  // The whole archive: every entry in order, then the two zero blocks.
  std::string encode(const Archive& archive);

  // Fails with "Stream is null" when no encoding is in progress.
  void add(const ArchiveEntry& entry);
  // Writes the two zero blocks; a later `add` fails.
  void finish();

  // What has been written since the encoding started (kept after `finish`).
  const std::string& bytes() const { return finished_; }

 private:
  std::optional<std::string> out_;
  std::string finished_;
};

}  // namespace tavrin
