#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tavrin {

struct FileBytes {
  // The whole content of a regular file, or nothing with `error` set. Anything but a regular file is
  // refused unopened: opening a named pipe would wait for a writer.
  static std::optional<std::string> read(const std::filesystem::path& path, std::string& error);
};

}  // namespace tavrin
