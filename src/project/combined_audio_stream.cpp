#include "project/combined_audio_stream.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include <algorithm>
#include <exception>

#include "audio/wave_header.h"
#include "core/app_error.h"
#include "core/files/atomic_file.h"
#include "core/files/errno_text.h"
#include "project/export_audio_data.h"

namespace tavrin {

namespace {

bool writeAllAt(int fd, const char* data, std::size_t size, std::uint64_t offset) {
  while (size > 0) {
    const ssize_t count = ::pwrite(fd, data, size, static_cast<off_t>(offset));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    data += count;
    size -= static_cast<std::size_t>(count);
    offset += static_cast<std::uint64_t>(count);
  }
  return true;
}

}  // namespace

std::unique_ptr<CombinedAudioStream> CombinedAudioStream::open(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  return std::unique_ptr<CombinedAudioStream>(new CombinedAudioStream(fd, folder));
}

CombinedAudioStream::CombinedAudioStream(int fd, std::filesystem::path folder) : fd_(fd), folder_(std::move(folder)) {}

CombinedAudioStream::~CombinedAudioStream() { ::close(fd_); }

void CombinedAudioStream::append(std::string_view samples) {
  if (failure_) return;
  try {
    ExportAudioData::checkDataLength(dataLength_ + samples.size());
  } catch (const std::exception& error) {
    failure_ = error.what();
    return;
  }
  const std::uint64_t offset = WaveHeader::kHeaderSize + dataLength_;
  if (!writeAllAt(fd_, samples.data(), samples.size(), offset)) {
    failure_ = errnoText("Cannot write the combined audio in", folder_);
    return;
  }
  // The disk starts on these samples now, so that the flush before the file gets its name finds
  // little left to do.
  ::sync_file_range(fd_, static_cast<off_t>(offset), static_cast<off_t>(samples.size()), SYNC_FILE_RANGE_WRITE);
  dataLength_ += samples.size();
}

void CombinedAudioStream::fail(std::string reason) {
  if (!failure_) failure_ = std::move(reason);
}

Outcome CombinedAudioStream::publish(const std::filesystem::path& target, const std::vector<std::uint8_t>& header) {
  if (failure_) return Outcome::failure(*failure_);
  if (!writeAllAt(fd_, reinterpret_cast<const char*>(header.data()), header.size(), 0) || ::fsync(fd_) != 0) {
    return Outcome::failure(errnoText("Cannot write the combined audio in", folder_));
  }
  // The file gets the sibling's name first and then the target's, as every written file does, so an
  // existing target is replaced in one step.
  const auto sibling = AtomicFile::siblingOf(target);
  const std::string self = "/proc/self/fd/" + std::to_string(fd_);
  const auto link = [&] { return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, sibling.c_str(), AT_SYMLINK_FOLLOW) == 0; };
  bool linked = link();
  if (!linked && errno == EEXIST && AtomicFile::removeStaleSibling(target)) linked = link();
  // Another file system, or no way to name the file: its bytes are copied instead.
  if (!linked) return copyTo(target, header);
  if (::rename(sibling.c_str(), target.c_str()) != 0) {
    auto error = errnoText("Cannot replace", target);
    ::unlink(sibling.c_str());
    return Outcome::failure(std::move(error));
  }
  AtomicFile::syncFolderOf(target);
  return Outcome::success();
}

Outcome CombinedAudioStream::copyTo(const std::filesystem::path& target, const std::vector<std::uint8_t>& header) {
  try {
    return AtomicFile::writeWith(target, [&](const AtomicFile::Sink& sink) {
      if (!sink(std::string_view(reinterpret_cast<const char*>(header.data()), header.size()))) return;
      std::vector<char> buffer(std::size_t{1} << 20);
      std::uint64_t offset = WaveHeader::kHeaderSize;
      const std::uint64_t end = WaveHeader::kHeaderSize + dataLength_;
      while (offset < end) {
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), end - offset));
        const ssize_t count = ::pread(fd_, buffer.data(), wanted, static_cast<off_t>(offset));
        if (count < 0 && errno == EINTR) continue;
        // Thrown so that the half-copied sibling is removed and the target left as it was.
        if (count <= 0) throw AppError(errnoText("Cannot read the combined audio in", folder_));
        if (!sink(std::string_view(buffer.data(), static_cast<std::size_t>(count)))) return;
        offset += static_cast<std::uint64_t>(count);
      }
    });
  } catch (const AppError& error) {
    return Outcome::failure(error.what());
  }
}

}  // namespace tavrin
