#pragma once

#include <string_view>
#include <vector>

#include "core/archive/archive.h"
#include "core/archive/tar_file_ex.h"

namespace tavrin {

// Reads ustar archives, with GNU long names ("././@LongLink") and PAX "path" and "linkpath"
// records. Every member that is not a folder becomes a file: links become files of their own
// content, so nothing read here can make the caller create a link. Fails with a TarFormatError.
class TarDecoderEx {
 public:
  // A GNU long name or a PAX record set longer than this is refused.
  static constexpr std::size_t kMaxNameRecordBytes = 64 * 1024;

  Archive decodeBytes(std::string_view bytes);

  // The members read by the last decode, as their headers gave them.
  const std::vector<TarFileEx>& files() const { return files_; }

 private:
  std::vector<TarFileEx> files_;
};

}  // namespace tavrin
