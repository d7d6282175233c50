#pragma once

#include <string>

#include "core/archive/tar_file_ex.h"

namespace tavrin::test {

// One tar member written by hand, for types and names the encoder never writes.
inline std::string rawTarMember(const std::string& name, char type, const std::string& content) {
  TarFileEx member;
  member.filename = name;
  member.typeFlag = type;
  member.content = content;
  std::string out;
  member.write(out);
  return out;
}

// The two zero blocks that end an archive.
inline const std::string kTarEnd(1024, '\0');

}  // namespace tavrin::test
