#include "file_text.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace {

using tavrin::test::TempDir;

// Guards the fault where the compiled word dictionary was written through a link planted at
// "<name>_temp": the link's target was overwritten and the dictionary path became that link.
TEST(StandinFileTextTest, WriteNeverFollowsALinkAtTheTemporaryName) {
  for (const bool symbolic : {true, false}) {
    SCOPED_TRACE(symbolic ? "symbolic link" : "hard link");
    TempDir dir;
    const auto target = dir / "user.wdic.bin";
    const auto elsewhere = dir / "someone_elses.txt";
    TempDir::writeFile(elsewhere, "keep me");
    const std::filesystem::path temp = target.string() + "_temp";
    if (symbolic) {
      std::filesystem::create_symlink(elsewhere, temp);
    } else {
      std::filesystem::create_hard_link(elsewhere, temp);
    }

    ASSERT_TRUE(standin::FileText::writeAtomically(target, "compiled"));

    EXPECT_EQ(TempDir::readFile(elsewhere), "keep me");
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(target)));
    EXPECT_EQ(TempDir::readFile(target), "compiled");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temp)));
  }
}

TEST(StandinFileTextTest, AFolderAtTheTemporaryNameFailsAndLeavesTheFile) {
  TempDir dir;
  const auto target = dir / "user.wdic.bin";
  TempDir::writeFile(target, "old");
  std::filesystem::create_directory(target.string() + "_temp");
  EXPECT_FALSE(standin::FileText::writeAtomically(target, "new"));
  EXPECT_EQ(TempDir::readFile(target), "old");
}

}  // namespace
