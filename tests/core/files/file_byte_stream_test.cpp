#include "core/files/file_byte_stream.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <iterator>
#include <limits>
#include <string>

#include "support/temp_dir.h"

namespace tavrin {
namespace {

using test::TempDir;

std::string readAll(FileByteStream& file) {
  return std::string(std::istreambuf_iterator<char>(file.stream()), std::istreambuf_iterator<char>());
}

TEST(FileByteStreamTest, ReadsTheWholeFileAcrossBuffers) {
  TempDir dir;
  const auto path = dir / "big.txt";
  // More than one buffer, not a whole number of them.
  std::string content;
  for (int i = 0; content.size() < (std::size_t{3} << 20) + 17; ++i) content += std::to_string(i) + "あ,";
  TempDir::writeFile(path, content);
  std::string error;
  auto file = FileByteStream::open(path, error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ(readAll(*file), content);
  EXPECT_FALSE(file->failed());
}

// A reader that gives up part way reads the file again from where it started.
TEST(FileByteStreamTest, GoesBackToWhereItWas) {
  TempDir dir;
  const auto path = dir / "big.txt";
  std::string content;
  for (int i = 0; content.size() < (std::size_t{2} << 20) + 5; ++i) content += std::to_string(i) + ",";
  TempDir::writeFile(path, content);
  std::string error;
  auto file = FileByteStream::open(path, error);
  ASSERT_TRUE(file) << error;
  std::istream& in = file->stream();
  in.ignore(10);
  const auto start = in.tellg();
  ASSERT_EQ(start, std::istream::pos_type(10));
  in.ignore((std::streamsize{1} << 20) + 3);
  EXPECT_EQ(in.tellg(), std::istream::pos_type((1 << 20) + 13));
  in.ignore(std::numeric_limits<std::streamsize>::max());
  in.clear();
  ASSERT_TRUE(in.seekg(start));
  EXPECT_EQ(readAll(*file), content.substr(10));
  EXPECT_FALSE(file->failed());
}

TEST(FileByteStreamTest, AnEmptyFileEndsAtOnce) {
  TempDir dir;
  TempDir::writeFile(dir / "empty.txt", "");
  std::string error;
  auto file = FileByteStream::open(dir / "empty.txt", error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ(readAll(*file), "");
  EXPECT_FALSE(file->failed());
}

TEST(FileByteStreamTest, RefusesWhatCannotBeReadAsAFile) {
  TempDir dir;
  const auto fifo = dir / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::filesystem::path path;
    std::string error;
  };
  const Case cases[] = {
      // The system's reason follows in the language of the locale.
      {dir / "missing.txt", "Cannot open " + (dir / "missing.txt").string() + ": "},
      {dir.path(), dir.path().string() + " is not a regular file"},
      // Opening a named pipe must not wait for a writer.
      {fifo, fifo.string() + " is not a regular file"},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.path.string());
    std::string error;
    EXPECT_FALSE(FileByteStream::open(one.path, error));
    EXPECT_TRUE(error.starts_with(one.error)) << error;
  }
}

// A read that fails part-way must be told from the end of the file, or a file that cannot be
// read would be taken for a broken one.
TEST(FileByteStreamTest, AReadFailureIsToldFromTheEnd) {
  std::string error;
  // A regular file whose first read fails (the process's own memory at offset 0 is unmapped).
  const std::filesystem::path failing = "/proc/self/mem";
  if (!std::filesystem::exists(failing)) GTEST_SKIP() << "no /proc";
  auto file = FileByteStream::open(failing, error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ(readAll(*file), "");
  EXPECT_TRUE(file->failed());
  EXPECT_NE(file->error().find("Cannot read /proc/self/mem"), std::string::npos) << file->error();
}

}  // namespace
}  // namespace tavrin
