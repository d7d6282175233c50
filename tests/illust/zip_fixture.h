#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tavrin::test {

// Zip files made by the tests with libzip.
struct ZipFixture {
  struct Entry {
    std::string name;
    std::string bytes;
    // Stored without compression, so that `damage` finds the bytes in the file.
    bool stored = false;
    // A folder entry ("N/"); `bytes` is ignored.
    bool folder = false;
    // Stored as made on Unix with this mode (file type and permissions), e.g. S_IFLNK | 0777 for a
    // link whose target is `bytes`.
    std::optional<std::uint32_t> unixMode = std::nullopt;
  };

  static void write(const std::filesystem::path& path, const std::vector<Entry>& entries);

  // `entries`, then one entry of `zeroBytes` zero bytes, deflated as it is written (a zip bomb:
  // kilobytes on disk, as much as asked once unpacked).
  static void writeWithZeros(const std::filesystem::path& path, const std::vector<Entry>& entries,
                             const std::string& zeroName, std::uint64_t zeroBytes);

  // Changes one byte of the first occurrence of `marker` in the file, so that a stored entry holding
  // it fails its checksum.
  static void damage(const std::filesystem::path& path, const std::string& marker);

  // The thirteen pictures a valid package needs, each holding its own name, below `folder` ("" for
  // the top of the archive).
  static std::vector<Entry> validPackage(const std::string& folder = "");
};

}  // namespace tavrin::test
