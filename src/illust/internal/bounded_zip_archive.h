#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/app_error.h"

struct zip;

namespace tavrin::illust_internal {

// How much of an archive the editor is willing to hold in memory. Packages are user-supplied zips
// whose pictures are decompressed wholly into memory, so without bounds a small file could unpack
// into gigabytes ("zip bomb"). The defaults leave ample room for any real illustration set: a few
// hundred pictures of a few megabytes each.
struct ZipLimits {
  std::uint64_t maxEntries = 4096;
  std::uint64_t maxEntryBytes = 32ull << 20;
  std::uint64_t maxTotalBytes = 256ull << 20;
};

// An archive that cannot be opened or an entry that cannot be decompressed.
class ZipReadError : public AppError {
 public:
  using AppError::AppError;
};

// An archive or entry over the limits; counts as a broken archive.
class ZipLimitError : public ZipReadError {
 public:
  using ZipReadError::ZipReadError;
};

// A zip file opened for reading entries into memory within limits. Every entry read counts towards
// the total, whatever its header claims: decompression stops as soon as a limit would be passed.
// Not thread-safe.
class BoundedZipArchive {
 public:
  // Throws ZipReadError when the file cannot be opened as a zip archive, ZipLimitError when it
  // holds more entries than allowed.
  explicit BoundedZipArchive(const std::string& path, ZipLimits limits = {});
  ~BoundedZipArchive();
  BoundedZipArchive(const BoundedZipArchive&) = delete;
  BoundedZipArchive& operator=(const BoundedZipArchive&) = delete;

  std::uint64_t entryCount() const { return entryCount_; }
  // The entry's full name inside the archive, as stored.
  std::string name(std::uint64_t index) const;
  // The decompressed bytes; throws ZipReadError for damaged data and ZipLimitError past a limit.
  std::string read(std::uint64_t index);

 private:
  struct Closer {
    void operator()(zip* archive) const;
  };

  std::unique_ptr<zip, Closer> archive_;
  ZipLimits limits_;
  std::uint64_t entryCount_ = 0;
  std::uint64_t totalBytes_ = 0;
};

}  // namespace tavrin::illust_internal
