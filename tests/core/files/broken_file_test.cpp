/*
 * Checks how the content of a damaged file is kept under a stamped name beside the original.
 * setAside writes bytes the caller already holds, while moveAside moves the file itself; both
 * build the same form of name and add a number when that name is taken. The time is passed in, so
 * a test can force two copies into the same minute and onto the same name. Failure shows as an
 * empty result, with the reason in the optional error argument.
 */
#include "core/files/broken_file.h"

#include <gtest/gtest.h>

#include "support/local_time.h"
#include "support/temp_dir.h"

namespace tavrin {
namespace {

using test::localTime;
using test::TempDir;

// Guards the unpadded stamp ("yyyyMMddHm"), under which 1:15 and 11:05 gave the same name and the
// copy of one overwrote the other's.
TEST(BrokenFileTest, StampPadsEveryField) {
  EXPECT_EQ(BrokenFile::stamp(localTime(2024, 3, 5, 9, 7)), "202403050907");
  EXPECT_EQ(BrokenFile::stamp(localTime(2024, 3, 5, 13, 45)), "202403051345");
  // Without padding, this time and the next would both end in 115: 1 then 15, and 11 then 5.
  EXPECT_EQ(BrokenFile::stamp(localTime(2024, 3, 5, 1, 15)), "202403050115");
  EXPECT_EQ(BrokenFile::stamp(localTime(2024, 3, 5, 11, 5)), "202403051105");
}

TEST(BrokenFileTest, SetAsidePathCutsAtTheFileNamesLastDot) {
  const auto now = localTime(2024, 3, 5, 9, 7);
  struct Case {
    std::string target;
    std::string expected;
  } cases[] = {
      {"/p/app_settings.json", "/p/app_settings_202403050907_broken.json"},
      {"/my.folder/characters", "/my.folder/characters_202403050907_broken.vpcx"},
      {"/p/a.b.vpcx", "/p/a.b_202403050907_broken.vpcx"},
  };
  for (const auto& c : cases) {
    // The extension is a separate argument and not read from the target: characters has none, yet
    // its copy ends in vpcx.
    const std::string ext = c.expected.substr(c.expected.rfind('.') + 1);
    EXPECT_EQ(BrokenFile::setAsidePath(c.target, ext, now).string(), c.expected) << c.target;
  }
}

TEST(BrokenFileTest, KeepsOriginalBytesAndNeverOverwritesAnEarlierCopy) {
  TempDir dir;
  const auto now = localTime(2024, 3, 5, 13, 45);
  const auto target = dir / "app_settings.json";
  // The target is never created here, because setAside works from the bytes it is given. The byte
  // 0xff cannot occur in valid UTF-8, so it shows that nothing converts the content as text.
  const auto first = BrokenFile::setAside(target, "first\xff", "json", now);
  const auto second = BrokenFile::setAside(target, "second", "json", now);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->filename(), "app_settings_202403051345_broken.json");
  EXPECT_EQ(second->filename(), "app_settings_202403051345_broken_2.json");
  EXPECT_EQ(TempDir::readFile(*first), "first\xff");
  EXPECT_EQ(TempDir::readFile(*second), "second");
}

// An unreadable file cannot be copied: it is moved aside whole, never over an earlier copy.
TEST(BrokenFileTest, MoveAsideKeepsTheFileAndEveryEarlierCopy) {
  TempDir dir;
  const auto now = localTime(2024, 3, 5, 13, 45);
  const auto target = dir / "external_audio.json";
  TempDir::writeFile(target, "first");
  const auto first = BrokenFile::moveAside(target, "json", now);
  // The first move took the target away, so it has to be written again before the second.
  TempDir::writeFile(target, "second");
  const auto second = BrokenFile::moveAside(target, "json", now);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->filename(), "external_audio_202403051345_broken.json");
  EXPECT_EQ(second->filename(), "external_audio_202403051345_broken_2.json");
  EXPECT_EQ(TempDir::readFile(*first), "first");
  EXPECT_EQ(TempDir::readFile(*second), "second");
  EXPECT_FALSE(std::filesystem::exists(target));
  std::string error;
  // Nothing is left to move by now, which must give an empty result and a reason.
  EXPECT_FALSE(BrokenFile::moveAside(target, "json", now, &error));
  EXPECT_FALSE(error.empty());
}

TEST(BrokenFileTest, ReportsAFolderItCannotWriteInto) {
  TempDir dir;
  std::string error;
  // The parent folder does not exist, and setAside reports that instead of creating it.
  EXPECT_FALSE(BrokenFile::setAside(dir / "missing" / "a.json", "x", "json", std::chrono::system_clock::now(), &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace tavrin
