#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/app_error.h"

struct zip;

namespace tavrin {

// A zip archive that cannot be made, or an entry that cannot be added or written.
class ZipWriteError : public AppError {
 public:
  using AppError::AppError;
};

// Writes a new zip archive of files read from disk. The archive is only written by `close`; until
// then nothing exists at the path, and an archive never closed leaves nothing behind. Entries are
// regular files (no folder or link entries), deflated, with "/" between folders. Not thread-safe.
class ZipWriter {
 public:
  // Throws ZipWriteError when something already exists at `path` or the archive cannot be begun.
  explicit ZipWriter(const std::filesystem::path& path);
  ~ZipWriter();
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  // Adds the file at `source` (read at `close`) as `entryName`, a relative name without "." or ".."
  // parts. Throws ZipWriteError for another name or when libzip refuses.
  void addFile(const std::string& entryName, const std::filesystem::path& source);
  // Writes the archive; throws ZipWriteError when a source cannot be read or the file not written
  // (libzip then leaves no file at the path).
  void close();

 private:
  struct Discarder {
    void operator()(zip* archive) const;
  };

  std::unique_ptr<zip, Discarder> archive_;
};

}  // namespace tavrin
