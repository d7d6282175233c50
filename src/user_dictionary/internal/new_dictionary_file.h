#pragma once

#include <filesystem>
#include <string>

namespace tavrin {

// Creates a missing dictionary file, with its missing folders, holding its header line.
struct NewDictionaryFile {
  // True when the file was created, false when one already existed (it is left as it is). Throws
  // std::runtime_error when the file or a folder cannot be made.
  static bool ensure(const std::filesystem::path& path, const std::string& headerLine);
};

}  // namespace tavrin
