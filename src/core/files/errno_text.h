#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace tavrin {

// "<what> <path>: <reason>" with the reason of the last failed system call, for file errors.
inline std::string errnoText(const std::string& what, const std::filesystem::path& path) {
  return what + " " + path.string() + ": " + std::strerror(errno);
}

}  // namespace tavrin
