#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/archive/archive.h"
#include "core/log/log_sink.h"

namespace tavrin {

// Packs one folder, with everything below it, into a tar file and unpacks such a file into it
// again. Both operations report only success; every failure goes to the log. Made for one call.
// UI thread only; the folder is small and is held in memory whole.
class ArchiveProcessor {
 public:
  // A tar file larger than this is refused before it is read.
  static constexpr std::uintmax_t kMaxTarBytes = 256ull * 1024 * 1024;

  // `folder` without a trailing separator. `log` must outlive the processor.
  ArchiveProcessor(std::filesystem::path folder, LogSink& log) : folder_(std::move(folder)), log_(log) {}

  // Members are named "./" + the path below the folder ("/" after a folder); links are left out.
  // The target is replaced as a whole, its missing parent folders made.
  bool exportTar(const std::filesystem::path& target);

  // Refuses the whole archive, writing nothing, when a member's name is absolute, has a ".."
  // part or otherwise leads outside the folder. A member is never written through a link that
  // lies on its way, and links in the archive are unpacked as plain files.
  bool importTar(const std::filesystem::path& tarFile);

  // Where the member `name` lands below `folder`, or nothing when it would land outside it (or
  // on the folder itself, for a file).
  static std::optional<std::filesystem::path> targetOf(const std::filesystem::path& folder, const ArchiveEntry& entry);

 private:
  Archive listFolder() const;
  void extract(const ArchiveEntry& entry, const std::filesystem::path& target) const;

  std::filesystem::path folder_;
  LogSink& log_;
};

}  // namespace tavrin
