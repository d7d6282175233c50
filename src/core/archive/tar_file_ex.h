#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavrin {

// One member of a tar archive as its 512-byte ustar header describes it, with its content.
// Text fields are kept as the bytes they hold (names are written and read as UTF-8).
struct TarFileEx {
  static constexpr std::size_t kBlockSize = 512;
  static constexpr char kTypeFile = '0';
  static constexpr char kTypeFolder = '5';

  std::string filename;
  int mode = 0;
  int ownerId = 0;
  int groupId = 0;
  std::int64_t fileSize = 0;
  // Seconds since 1970-01-01 UTC.
  std::int64_t lastModTime = 0;
  char typeFlag = kTypeFile;
  std::string nameOfLinkedFile;
  std::string ustarIndicator;
  std::string ownerUserName;
  std::string ownerGroupName;
  std::string filenamePrefix;
  std::string content;

  std::int64_t size() const { return static_cast<std::int64_t>(content.size()); }
  bool isFolder() const { return typeFlag == kTypeFolder; }

  // "[name, mode, size]".
  std::string toString() const;

  // Appends the header, the content and the fill to the next block (none for a folder).
  // Fails with a TarFormatError when a number does not fit its field.
  void write(std::string& out) const;

  // Reads one member starting at `offset` and moves `offset` past it and its fill. Fails with a
  // TarFormatError "Invalid Archive" when the header or the content runs past the end.
  static TarFileEx read(std::string_view input, std::size_t& offset);

  bool operator==(const TarFileEx&) const = default;
};

}  // namespace tavrin
