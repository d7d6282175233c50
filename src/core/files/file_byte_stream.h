#pragma once

#include <filesystem>
#include <istream>
#include <memory>
#include <streambuf>
#include <string>
#include <vector>

namespace tavrin {

// A regular file read as a stream, a buffer at a time, so that a large file never stands whole in
// memory. Opens as FileBytes::read does (anything but a regular file is refused unopened). A read
// failure ends the stream early; `failed` then tells it from the end of the file, also after a seek.
class FileByteStream {
 public:
  // Null with `error` set when the file cannot be opened or is no regular file.
  static std::unique_ptr<FileByteStream> open(const std::filesystem::path& path, std::string& error);
  ~FileByteStream();
  FileByteStream(const FileByteStream&) = delete;
  FileByteStream& operator=(const FileByteStream&) = delete;

  std::istream& stream() { return stream_; }
  // Whether reading stopped on a failure; `error()` says which.
  bool failed() const { return !buffer_.error.empty(); }
  const std::string& error() const { return buffer_.error; }

 private:
  class Buffer : public std::streambuf {
   public:
    Buffer(int fd, std::filesystem::path path);
    ~Buffer() override;
    std::string error;

   protected:
    int_type underflow() override;
    // Telling the position and going back to an earlier one, so that a reader can read the file again.
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;

   private:
    int fd_;
    std::filesystem::path path_;
    std::vector<char> bytes_;
  };

  FileByteStream(int fd, const std::filesystem::path& path);

  Buffer buffer_;
  std::istream stream_;
};

}  // namespace tavrin
