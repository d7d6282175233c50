#include "core/files/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "core/files/errno_text.h"

namespace tavrin {

namespace {

bool writeAll(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::filesystem::path AtomicFile::siblingOf(const std::filesystem::path& target) {
  return std::filesystem::path(target.string() + "_temp");
}

int AtomicFile::createSibling(const std::filesystem::path& target, std::string& error) {
  const auto sibling = siblingOf(target);
  constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(sibling.c_str(), flags, 0644);
  if (fd < 0 && errno == EEXIST) {
    // Left by a crash, or planted. O_EXCL never follows a link; a folder in its place stays and the
    // write fails.
    removeStaleSibling(target);
    fd = ::open(sibling.c_str(), flags, 0644);
  }
  if (fd < 0) error = errnoText("Cannot create", sibling);
  return fd;
}

bool AtomicFile::removeStaleSibling(const std::filesystem::path& target) {
  const auto sibling = siblingOf(target);
  // unlink removes a link itself, not what it points at.
  struct stat status {};
  if (::lstat(sibling.c_str(), &status) != 0 || !(S_ISREG(status.st_mode) || S_ISLNK(status.st_mode))) return false;
  return ::unlink(sibling.c_str()) == 0;
}

void AtomicFile::syncFolderOf(const std::filesystem::path& target) {
  const auto folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
}

Outcome AtomicFile::write(const std::filesystem::path& target, std::string_view bytes) {
  return writeWith(target, [bytes](const Sink& sink) { sink(bytes); });
}

Outcome AtomicFile::writeWith(const std::filesystem::path& target, const std::function<void(const Sink&)>& produce) {
  const auto sibling = siblingOf(target);
  std::string createError;
  const int fd = createSibling(target, createError);
  if (fd < 0) return Outcome::failure(createError);

  bool written = true;
  int writeErrno = 0;
  const Sink sink = [&](std::string_view bytes) {
    if (written && !writeAll(fd, bytes)) {
      written = false;
      writeErrno = errno;
    }
    return written;
  };
  try {
    produce(sink);
  } catch (...) {
    ::close(fd);
    ::unlink(sibling.c_str());
    throw;
  }
  if (!written) errno = writeErrno;
  if (!written || ::fsync(fd) != 0) {
    auto error = errnoText("Cannot write", sibling);
    ::close(fd);
    ::unlink(sibling.c_str());
    return Outcome::failure(std::move(error));
  }
  if (::close(fd) != 0) {
    auto error = errnoText("Cannot close", sibling);
    ::unlink(sibling.c_str());
    return Outcome::failure(std::move(error));
  }
  if (::rename(sibling.c_str(), target.c_str()) != 0) {
    auto error = errnoText("Cannot replace", target);
    ::unlink(sibling.c_str());
    return Outcome::failure(std::move(error));
  }
  // Make the rename itself durable.
  syncFolderOf(target);
  return Outcome::success();
}

}  // namespace tavrin
