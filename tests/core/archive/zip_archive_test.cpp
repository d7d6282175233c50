// The bounded zip reader and the zip writer of core/archive, over archives made here with libzip.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "core/archive/bounded_zip_archive.h"
#include "core/archive/zip_writer.h"
#include "illust/zip_fixture.h"
#include "support/temp_dir.h"

namespace tavrin::test {
namespace {

namespace fs = std::filesystem;
using Kind = BoundedZipArchive::EntryKind;

// Sets every uncompressed size the archive's headers give to `size`, so that they lie about what the
// entries unpack to.
void claimSize(const fs::path& path, std::uint32_t size) {
  std::string bytes;
  {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const auto patch = [&](const std::string& signature, std::size_t offset) {
    for (auto at = bytes.find(signature); at != std::string::npos; at = bytes.find(signature, at + 1)) {
      std::memcpy(&bytes[at + offset], &size, sizeof size);
    }
  };
  patch(std::string("PK\x03\x04", 4), 22);
  patch(std::string("PK\x01\x02", 4), 24);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Guards the bomb whose headers claim little: reading stops once the count passes the limit, with
// no more than the limit handed on.
TEST(BoundedZipArchiveTest, ABombWithLyingHeadersStopsAtTheLimitWhileStreaming) {
  TempDir dir;
  const fs::path path = dir / "bomb.zip";
  ZipFixture::writeWithZeros(path, {}, "zeros", 1u << 20);
  claimSize(path, 10);
  BoundedZipArchive archive(path.string(), ZipLimits{4, 4096, 4096});
  std::uint64_t handedOn = 0;
  EXPECT_THROW(archive.readTo(0,
                              [&](std::string_view piece) {
                                handedOn += piece.size();
                                return true;
                              }),
               ZipLimitError);
  EXPECT_LE(handedOn, 4096u);
}

TEST(BoundedZipArchiveTest, EntriesAreFilesFoldersLinksOrSpecial) {
  TempDir dir;
  const fs::path path = dir / "kinds.zip";
  ZipFixture::Entry link{"link", "/etc/passwd"};
  link.unixMode = S_IFLNK | 0777;
  ZipFixture::Entry pipe{"pipe", ""};
  pipe.unixMode = S_IFIFO | 0644;
  ZipFixture::Entry plain{"plain", "x"};
  plain.unixMode = S_IFREG | 0644;
  ZipFixture::write(path, {{"file", "x"}, {"folder/", "", false, true}, link, pipe, plain});
  BoundedZipArchive archive(path.string());
  ASSERT_EQ(archive.entryCount(), 5u);
  EXPECT_EQ(archive.kind(0), Kind::file);
  EXPECT_EQ(archive.kind(1), Kind::folder);
  EXPECT_EQ(archive.kind(2), Kind::link);
  EXPECT_EQ(archive.kind(3), Kind::special);
  EXPECT_EQ(archive.kind(4), Kind::file);
}

TEST(ZipWriterTest, WritesRegularFilesUnderTheirNamesOnlyAtClose) {
  TempDir dir;
  TempDir::writeFile(dir / "a.txt", "alpha");
  TempDir::writeFile(dir / "b.bin", std::string("\0\1\2", 3));
  const fs::path path = dir / "out.zip";
  ZipWriter writer(path);
  writer.addFile("top/a.txt", dir / "a.txt");
  writer.addFile("b.bin", dir / "b.bin");
  EXPECT_FALSE(fs::exists(path));
  writer.close();
  BoundedZipArchive archive(path.string());
  ASSERT_EQ(archive.entryCount(), 2u);
  EXPECT_EQ(archive.name(0), "top/a.txt");
  EXPECT_EQ(archive.read(0), "alpha");
  EXPECT_EQ(archive.read(1), std::string("\0\1\2", 3));
  EXPECT_EQ(archive.kind(0), Kind::file);
}

TEST(ZipWriterTest, RefusesNamesThatLeaveTheRootAndLeavesNoFileWhenASourceIsGone) {
  TempDir dir;
  TempDir::writeFile(dir / "a.txt", "alpha");
  const fs::path path = dir / "out.zip";
  {
    ZipWriter writer(path);
    for (const char* name : {"../a", "/a", "a/../b", "a\\b", "a/", "", "./a"}) {
      EXPECT_THROW(writer.addFile(name, dir / "a.txt"), ZipWriteError) << name;
    }
    writer.addFile("a.txt", dir / "a.txt");
    writer.addFile("gone.txt", dir / "gone.txt");
    EXPECT_THROW(writer.close(), ZipWriteError);
  }
  EXPECT_FALSE(fs::exists(path));
  // Never over something already there.
  TempDir::writeFile(path, "older");
  EXPECT_THROW(ZipWriter{path}, ZipWriteError);
  EXPECT_EQ(TempDir::readFile(path), "older");
}

}  // namespace
}  // namespace tavrin::test
