#include "core/archive/zip_writer.h"

#include <sys/stat.h>

#include <algorithm>
#include <string_view>

#include <zip.h>

namespace tavrin {

namespace {

bool isPlainRelativeName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part(name.data() + start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

void ZipWriter::Discarder::operator()(zip* archive) const { zip_discard(archive); }

ZipWriter::ZipWriter(const std::filesystem::path& path) {
  int errorCode = 0;
  archive_.reset(zip_open(path.c_str(), ZIP_CREATE | ZIP_EXCL, &errorCode));
  if (!archive_) {
    zip_error_t error;
    zip_error_init_with_code(&error, errorCode);
    const std::string message = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw ZipWriteError("Cannot create the zip archive " + path.string() + ": " + message);
  }
}

ZipWriter::~ZipWriter() = default;

void ZipWriter::addFile(const std::string& entryName, const std::filesystem::path& source) {
  if (!isPlainRelativeName(entryName)) throw ZipWriteError("Not a plain relative entry name: " + entryName);
  zip_source_t* data = zip_source_file(archive_.get(), source.c_str(), 0, -1);
  if (!data) throw ZipWriteError("Cannot read " + source.string() + ": " + zip_strerror(archive_.get()));
  const zip_int64_t index = zip_file_add(archive_.get(), entryName.c_str(), data, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(data);
    throw ZipWriteError("Cannot add " + entryName + ": " + zip_strerror(archive_.get()));
  }
  // A regular file readable by everyone, whatever the source's own mode is.
  const zip_uint32_t attributes = static_cast<zip_uint32_t>(S_IFREG | 0644) << 16;
  if (zip_file_set_external_attributes(archive_.get(), static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                       attributes) != 0 ||
      zip_set_file_compression(archive_.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0) != 0) {
    throw ZipWriteError("Cannot set up " + entryName + ": " + zip_strerror(archive_.get()));
  }
}

void ZipWriter::close() {
  if (zip_close(archive_.get()) != 0) {
    const std::string message = zip_strerror(archive_.get());
    // Still open: the discard at destruction drops it.
    throw ZipWriteError("Cannot write the zip archive: " + message);
  }
  archive_.release();
}

}  // namespace tavrin
