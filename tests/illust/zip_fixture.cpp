#include "illust/zip_fixture.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <zip.h>

namespace tavrin::test {

namespace {

struct Zeros {
  std::uint64_t size;
  std::uint64_t given = 0;
};

zip_int64_t zeroSource(void* userdata, void* data, zip_uint64_t length, zip_source_cmd_t command) {
  auto* zeros = static_cast<Zeros*>(userdata);
  switch (command) {
    case ZIP_SOURCE_OPEN:
      zeros->given = 0;
      return 0;
    case ZIP_SOURCE_READ: {
      const std::uint64_t count = std::min<std::uint64_t>(length, zeros->size - zeros->given);
      std::memset(data, 0, count);
      zeros->given += count;
      return static_cast<zip_int64_t>(count);
    }
    case ZIP_SOURCE_CLOSE:
      return 0;
    case ZIP_SOURCE_STAT: {
      auto* stat = static_cast<zip_stat_t*>(data);
      zip_stat_init(stat);
      stat->size = zeros->size;
      stat->valid |= ZIP_STAT_SIZE;
      return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
      return 2 * sizeof(int);
    case ZIP_SOURCE_FREE:
      delete zeros;
      return 0;
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                            ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
      return -1;
  }
}

void check(bool ok, zip_t* archive) {
  if (!ok) throw std::runtime_error(std::string("zip fixture: ") + zip_strerror(archive));
}

void writeArchive(const std::filesystem::path& path, const std::vector<ZipFixture::Entry>& entries,
                  const std::string* zeroName, std::uint64_t zeroBytes) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) throw std::runtime_error("zip fixture: cannot create " + path.string());
  for (const auto& entry : entries) {
    if (entry.folder) {
      check(zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8) >= 0, archive);
      continue;
    }
    zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    check(source != nullptr, archive);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) zip_source_free(source);
    check(index >= 0, archive);
    if (entry.stored) check(zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0, archive);
    if (entry.unixMode) {
      check(zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             *entry.unixMode << 16) == 0,
            archive);
    }
  }
  if (zeroName) {
    zip_source_t* source = zip_source_function(archive, zeroSource, new Zeros{zeroBytes});
    check(source != nullptr, archive);
    const zip_int64_t index = zip_file_add(archive, zeroName->c_str(), source, ZIP_FL_ENC_UTF_8);
    check(index >= 0, archive);
    check(zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 1) == 0, archive);
  }
  if (zip_close(archive) != 0) {
    const std::string message = zip_strerror(archive);
    zip_discard(archive);
    throw std::runtime_error("zip fixture: " + message);
  }
}

}  // namespace

void ZipFixture::write(const std::filesystem::path& path, const std::vector<Entry>& entries) {
  writeArchive(path, entries, nullptr, 0);
}

void ZipFixture::writeWithZeros(const std::filesystem::path& path, const std::vector<Entry>& entries,
                                const std::string& zeroName, std::uint64_t zeroBytes) {
  writeArchive(path, entries, &zeroName, zeroBytes);
}

void ZipFixture::damage(const std::filesystem::path& path, const std::string& marker) {
  std::string bytes;
  {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const auto at = bytes.find(marker);
  if (at == std::string::npos) throw std::runtime_error("zip fixture: marker not found");
  bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<ZipFixture::Entry> ZipFixture::validPackage(const std::string& folder) {
  const std::string top = folder.empty() ? "" : folder + "/";
  std::vector<Entry> entries{{top + "icon.png", "icon"}};
  for (const char* eyes : {"OpenEyes/1_1_", "CloseEyes/1_0_"}) {
    for (const char mouth : std::string("012345")) {
      const std::string name = top + "N/" + eyes + mouth + ".png";
      entries.push_back({name, name});
    }
  }
  return entries;
}

}  // namespace tavrin::test
