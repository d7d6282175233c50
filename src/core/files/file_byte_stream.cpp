#include "core/files/file_byte_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace tavrin {

namespace {

constexpr std::size_t kBufferSize = std::size_t{1} << 20;

}  // namespace

std::unique_ptr<FileByteStream> FileByteStream::open(const std::filesystem::path& path, std::string& error) {
  // O_NONBLOCK only keeps the open from waiting on a pipe; a pipe is refused just below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = "Cannot open " + path.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    error = path.string() + " is not a regular file";
    return nullptr;
  }
  return std::unique_ptr<FileByteStream>(new FileByteStream(fd, path));
}

FileByteStream::FileByteStream(int fd, const std::filesystem::path& path) : buffer_(fd, path), stream_(&buffer_) {}

FileByteStream::~FileByteStream() = default;

FileByteStream::Buffer::Buffer(int fd, std::filesystem::path path)
    : fd_(fd), path_(std::move(path)), bytes_(kBufferSize) {}

FileByteStream::Buffer::~Buffer() { ::close(fd_); }

FileByteStream::Buffer::int_type FileByteStream::Buffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (!error.empty()) return traits_type::eof();
  for (;;) {
    const ssize_t n = ::read(fd_, bytes_.data(), bytes_.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = "Cannot read " + path_.string() + ": " + std::strerror(errno);
      return traits_type::eof();
    }
    if (n == 0) return traits_type::eof();
    setg(bytes_.data(), bytes_.data(), bytes_.data() + n);
    return traits_type::to_int_type(*gptr());
  }
}

FileByteStream::Buffer::pos_type FileByteStream::Buffer::seekoff(off_type off, std::ios_base::seekdir dir,
                                                                 std::ios_base::openmode which) {
  const auto refused = pos_type(off_type(-1));
  if ((which & std::ios_base::in) == 0) return refused;
  off_type base = 0;
  if (dir == std::ios_base::cur) {
    const off_type fileAt = ::lseek(fd_, 0, SEEK_CUR);
    if (fileAt < 0) return refused;
    base = fileAt - (egptr() - gptr());
    if (off == 0) return pos_type(base);
  } else if (dir != std::ios_base::beg) {
    return refused;
  }
  return seekpos(pos_type(base + off), which);
}

FileByteStream::Buffer::pos_type FileByteStream::Buffer::seekpos(pos_type pos, std::ios_base::openmode which) {
  const auto refused = pos_type(off_type(-1));
  if ((which & std::ios_base::in) == 0 || off_type(pos) < 0) return refused;
  if (::lseek(fd_, off_type(pos), SEEK_SET) < 0) return refused;
  setg(bytes_.data(), bytes_.data(), bytes_.data());
  return pos;
}

}  // namespace tavrin
