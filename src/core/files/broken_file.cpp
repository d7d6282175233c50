#include "core/files/broken_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <ctime>

#include <cerrno>
#include <cstring>

namespace tavrin {

std::string BrokenFile::stamp(std::chrono::system_clock::time_point now) {
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour, local.tm_min);
  return buffer;
}

std::filesystem::path BrokenFile::setAsidePath(const std::filesystem::path& target, const std::string& extension,
                                               std::chrono::system_clock::time_point now) {
  const std::string name = target.filename().string();
  const auto dot = name.rfind('.');
  const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  return target.parent_path() / (stem + "_" + stamp(now) + "_broken." + extension);
}

std::optional<std::filesystem::path> BrokenFile::setAside(const std::filesystem::path& target, const std::string& bytes,
                                                          const std::string& extension,
                                                          std::chrono::system_clock::time_point now,
                                                          std::string* error) {
  const auto first = setAsidePath(target, extension, now);
  auto candidate = first;
  for (int counter = 2; counter < 10000; ++counter) {
    // O_EXCL: never overwrite an earlier copy, even one made a moment ago by someone else.
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      const char* data = bytes.data();
      size_t left = bytes.size();
      bool ok = true;
      while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
          if (errno == EINTR) continue;
          ok = false;
          break;
        }
        data += n;
        left -= static_cast<size_t>(n);
      }
      ok = ::fsync(fd) == 0 && ok;
      ::close(fd);
      if (ok) return candidate;
      if (error) *error = "Cannot write " + candidate.string() + ": " + std::strerror(errno);
      ::unlink(candidate.c_str());
      return std::nullopt;
    }
    if (errno != EEXIST) {
      if (error) *error = "Cannot create " + candidate.string() + ": " + std::strerror(errno);
      return std::nullopt;
    }
    const std::string base = first.string();
    const std::string suffix = "." + extension;
    candidate = base.substr(0, base.size() - suffix.size()) + "_" + std::to_string(counter) + suffix;
  }
  if (error) *error = "No free set-aside name beside " + target.string();
  return std::nullopt;
}

std::optional<std::filesystem::path> BrokenFile::moveAside(const std::filesystem::path& target,
                                                           const std::string& extension,
                                                           std::chrono::system_clock::time_point now,
                                                           std::string* error) {
  const auto first = setAsidePath(target, extension, now);
  const std::string suffix = "." + extension;
  const std::string stem = first.string().substr(0, first.string().size() - suffix.size());
  auto candidate = first;
  for (int counter = 2; counter < 10000; ++counter) {
    if (::renameat2(AT_FDCWD, target.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) == 0) return candidate;
    if (errno != EEXIST) {
      if (error) *error = "Cannot move " + target.string() + " to " + candidate.string() + ": " + std::strerror(errno);
      return std::nullopt;
    }
    candidate = stem + "_" + std::to_string(counter) + suffix;
  }
  if (error) *error = "No free set-aside name beside " + target.string();
  return std::nullopt;
}

}  // namespace tavrin
