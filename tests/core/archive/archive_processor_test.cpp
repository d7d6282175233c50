#include "core/archive/archive_processor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/archive/tar_file_ex.h"
#include "raw_tar_member.h"
#include "support/recording_log.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace tavrin {
namespace {

using test::RecordingLog;
using test::TempDir;
using Level = LogSink::Level;

// Every path below `root`, relative, with "/" after folders.
std::set<std::string> tree(const fs::path& root) {
  std::set<std::string> paths;
  for (const auto& item : fs::recursive_directory_iterator(root)) {
    auto name = item.path().lexically_relative(root).generic_string();
    if (item.is_symlink())
      name += "@";
    else if (item.is_directory())
      name += "/";
    paths.insert(name);
  }
  return paths;
}

TEST(ArchiveProcessor, RoundTripsAFolderWithALongName) {
  TempDir dir;
  const auto source = dir / "source";
  const std::string deep = std::string(60, 'd') + "/" + std::string(70, 'e');  // "./" + this is over 100
  fs::create_directories(source / deep);
  fs::create_directories(source / "empty");
  TempDir::writeFile(source / deep / "word.wdic", "単語\n");
  TempDir::writeFile(source / "TuningAssets.metadata", "VERSION=1\nREVISED=0");
  TempDir::writeFile(source / "zero", "");
  fs::create_symlink(source / "zero", source / "link");
  RecordingLog log;

  ASSERT_TRUE(ArchiveProcessor(source, log).exportTar(dir / "out" / "assets.tar"));
  EXPECT_TRUE(log.has(Level::info, "Archiving... OUTPUT SUCCESS"));

  const auto target = dir / "target";
  fs::create_directories(target);
  TempDir::writeFile(target / "zero", "old content");
  ASSERT_TRUE(ArchiveProcessor(target, log).importTar(dir / "out" / "assets.tar"));
  EXPECT_TRUE(log.has(Level::info, "Archiving... INPUT SUCCESS"));

  auto expected = tree(source);
  expected.erase("link@");  // links are not archived
  EXPECT_EQ(tree(target), expected);
  EXPECT_EQ(TempDir::readFile(target / deep / "word.wdic"), "単語\n");
  EXPECT_EQ(TempDir::readFile(target / "TuningAssets.metadata"), "VERSION=1\nREVISED=0");
  EXPECT_EQ(TempDir::readFile(target / "zero"), "");
}

TEST(ArchiveProcessor, ListsAFolderBeforeItsContent) {
  TempDir dir;
  fs::create_directories(dir / "src" / "b" / "c");
  TempDir::writeFile(dir / "src" / "a.txt", "abc");
  TempDir::writeFile(dir / "src" / "b" / "c" / "f", "f");
  RecordingLog log;
  ASSERT_TRUE(ArchiveProcessor(dir / "src", log).exportTar(dir / "a.tar"));
  const auto bytes = TempDir::readFile(dir / "a.tar");
  std::vector<std::string> names;
  for (std::size_t offset = 0; offset + 512 <= bytes.size() && bytes[offset] != '\0';) {
    const auto member = TarFileEx::read(bytes, offset);
    names.push_back(member.filename);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"./a.txt", "./b/", "./b/c/", "./b/c/f"}));
}

TEST(ArchiveProcessor, EmptyPathsAreRefusedWithAWarning) {
  TempDir dir;
  RecordingLog log;
  ArchiveProcessor processor(dir.path(), log);
  EXPECT_FALSE(processor.exportTar({}));
  EXPECT_FALSE(processor.importTar({}));
  EXPECT_EQ(log.messages(Level::warning), (std::vector<std::string>{"Archiving... WARNING :\n    Invalid Path.",
                                                                    "Archiving... WARNING :\n    Invalid Path."}));
}

// A received tar file must not write anything outside the folder it is unpacked into, nor create a
// link that later writes could follow.
TEST(ArchiveProcessor, HostileMembersWriteNothingOutside) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"absolute", test::rawTarMember("./ok", '0', "ok") + test::rawTarMember("/tmp/tavrin-archive-escape", '0', "x")},
      {"parent", test::rawTarMember("./ok", '0', "ok") + test::rawTarMember("../escape", '0', "x")},
      {"inner parent", test::rawTarMember("./ok", '0', "ok") + test::rawTarMember("./sub/../../escape", '0', "x")},
      {"parent folder", test::rawTarMember("./ok", '0', "ok") + test::rawTarMember("../escaped/", '5', "")},
      {"gnu long name", test::rawTarMember("./ok", '0', "ok") + test::rawTarMember("././@LongLink", 'L', "../escape") +
                            test::rawTarMember("./harmless", '0', "x")},
      {"pax path", test::rawTarMember("./ok", '0', "ok") + test::rawTarMember("pax", 'x', "18 path=../escape\n") +
                       test::rawTarMember("./harmless", '0', "x")},
      {"the folder itself as a file", test::rawTarMember("./ok", '0', "ok") + test::rawTarMember("./", '0', "x")},
  };
  for (const auto& [label, members] : cases) {
    SCOPED_TRACE(label);
    TempDir dir;
    const auto work = dir / "work";
    fs::create_directories(work);
    TempDir::writeFile(dir / "hostile.tar", members + test::kTarEnd);
    RecordingLog log;
    EXPECT_FALSE(ArchiveProcessor(work, log).importTar(dir / "hostile.tar"));
    EXPECT_TRUE(log.containsText(Level::error, "Archiving... INPUT FILE ERROR :\n    "));
    EXPECT_EQ(tree(dir.path()), (std::set<std::string>{"hostile.tar", "work/"}));
    EXPECT_FALSE(fs::exists("/tmp/tavrin-archive-escape"));
  }
}

TEST(ArchiveProcessor, NeverWritesThroughALinkInTheFolder) {
  TempDir dir;
  const auto work = dir / "work";
  fs::create_directories(work);
  fs::create_directories(dir / "outside");
  fs::create_directory_symlink(dir / "outside", work / "sub");
  TempDir::writeFile(dir / "outside" / "kept", "kept");
  fs::create_symlink(dir / "outside" / "kept", work / "file");
  RecordingLog log;
  for (const auto& member : {test::rawTarMember("./sub/new", '0', "x"), test::rawTarMember("./file", '0', "x")}) {
    TempDir::writeFile(dir / "a.tar", member + test::kTarEnd);
    EXPECT_FALSE(ArchiveProcessor(work, log).importTar(dir / "a.tar"));
  }
  EXPECT_EQ(tree(dir / "outside"), (std::set<std::string>{"kept"}));
  EXPECT_EQ(TempDir::readFile(dir / "outside" / "kept"), "kept");
}

TEST(ArchiveProcessor, LinkMembersAreUnpackedAsPlainFiles) {
  TempDir dir;
  const auto work = dir / "work";
  TarFileEx link;
  link.filename = "./link";
  link.typeFlag = '2';
  link.nameOfLinkedFile = "/etc/passwd";
  std::string bytes;
  link.write(bytes);
  TempDir::writeFile(dir / "a.tar", bytes + test::kTarEnd);
  RecordingLog log;
  ASSERT_TRUE(ArchiveProcessor(work, log).importTar(dir / "a.tar"));
  EXPECT_EQ(tree(work), (std::set<std::string>{"link"}));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(work / "link")));
}

TEST(ArchiveProcessor, RefusesOversizedAndBrokenFiles) {
  TempDir dir;
  const auto work = dir / "work";
  fs::create_directories(work);
  {
    TempDir::writeFile(dir / "big.tar", "");
    fs::resize_file(dir / "big.tar", ArchiveProcessor::kMaxTarBytes + 1);  // sparse: costs no disk
  }
  TempDir::writeFile(dir / "broken.tar", test::rawTarMember("./a", '0', std::string(700, 'a')).substr(0, 800));
  for (const auto& name : {"big.tar", "broken.tar", "missing.tar"}) {
    SCOPED_TRACE(name);
    RecordingLog log;
    EXPECT_FALSE(ArchiveProcessor(work, log).importTar(dir / name));
    EXPECT_TRUE(log.containsText(Level::error, "Archiving... INPUT FILE ERROR :\n    "));
  }
  EXPECT_TRUE(fs::is_empty(work));
}

}  // namespace
}  // namespace tavrin
