#include "core/log/file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/app_error.h"

namespace tavrin {

namespace {

// Opens `file` for writing, empty, as a file of its own: never through a symbolic link (O_NOFOLLOW)
// and never a file that has another name too. -1 when that cannot be done.
int openOwnFile(const std::filesystem::path& file) {
  constexpr int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = ::open(file.c_str(), attempt == 0 ? flags : flags | O_EXCL, 0644);
    if (fd >= 0) {
      struct stat status {};
      if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink <= 1) {
        // O_NONBLOCK only kept a pipe in its place from holding the open up.
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        if (::ftruncate(fd, 0) == 0) return fd;
        ::close(fd);
        return -1;
      }
      ::close(fd);
    } else if (errno != ELOOP && errno != ENXIO && errno != EEXIST) {
      return -1;
    }
    // A link, or something that is no plain file of its own: the name is taken back.
    struct stat status {};
    if (::lstat(file.c_str(), &status) == 0 && !S_ISDIR(status.st_mode) && ::unlink(file.c_str()) != 0) return -1;
  }
  return -1;
}

}  // namespace

FileOutput::FileOutput(std::filesystem::path file) : file_(std::move(file)) {
  fd_ = openOwnFile(file_);
  if (fd_ < 0) throw AppError("Cannot open the log file " + file_.string() + ": " + std::strerror(errno));
}

FileOutput::~FileOutput() { destroy(); }

void FileOutput::output(const std::vector<std::string>& lines) {
  if (fd_ < 0) return;
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  text += '\n';
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t count = ::write(fd_, data, left);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) throw AppError("Cannot write the log file " + file_.string());
    data += count;
    left -= static_cast<std::size_t>(count);
  }
}

void FileOutput::destroy() {
  if (fd_ < 0) return;
  ::fsync(fd_);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace tavrin
