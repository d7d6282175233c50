#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace tavrin {

// Sets aside a stored file that cannot be used, keeping its original bytes, before anything
// replaces it. The copy is named <base>_<stamp>_broken.<ext> in the same folder, where <base> is
// the path without the file name's last extension and <stamp> is the local time "yyyyMMddHHmm",
// every field zero-padded (unpadded, 1:15 and 11:5 gave the same name). An existing copy is never
// overwritten: "_2", "_3"… go before ".<ext>".
class BrokenFile {
 public:
  static std::string stamp(std::chrono::system_clock::time_point now);

  static std::filesystem::path setAsidePath(const std::filesystem::path& target, const std::string& extension,
                                            std::chrono::system_clock::time_point now);

  // Copies `bytes` (the file's original content, as read) to a fresh set-aside path.
  // Returns the path written, or nothing with `error` set.
  static std::optional<std::filesystem::path> setAside(const std::filesystem::path& target, const std::string& bytes,
                                                       const std::string& extension,
                                                       std::chrono::system_clock::time_point now,
                                                       std::string* error = nullptr);

  // For a file whose bytes cannot be read: the file itself is renamed to a fresh set-aside path,
  // never over anything already there. Returns the path, or nothing with `error` set.
  static std::optional<std::filesystem::path> moveAside(const std::filesystem::path& target,
                                                        const std::string& extension,
                                                        std::chrono::system_clock::time_point now,
                                                        std::string* error = nullptr);
};

}  // namespace tavrin
