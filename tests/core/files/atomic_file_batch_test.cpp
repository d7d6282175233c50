#include "core/files/atomic_file_batch.h"

#include <gtest/gtest.h>

#include "core/files/atomic_file.h"
#include "support/temp_dir.h"

namespace tavrin {
namespace {

using test::TempDir;

// Until the commit nothing is visible under the targets' names: an export cut short before it
// leaves the old files whole. A scratch batch (unflushed) stages and commits the same way.
TEST(AtomicFileBatchTest, TargetsChangeOnlyAtCommit) {
  for (const auto durability : {AtomicFileBatch::Durability::durable, AtomicFileBatch::Durability::scratch}) {
    TempDir dir;
    const auto oldTarget = dir / "a.wav";
    const auto newTarget = dir / "b.txt";
    TempDir::writeFile(oldTarget, "a much longer old content");
    AtomicFileBatch batch(durability);
    EXPECT_TRUE(batch.write(oldTarget, "new a").ok());
    EXPECT_TRUE(batch.write(newTarget, "new b").ok());
    EXPECT_EQ(TempDir::readFile(oldTarget), "a much longer old content");
    EXPECT_FALSE(std::filesystem::exists(newTarget));

    EXPECT_TRUE(batch.commit().empty());
    EXPECT_EQ(TempDir::readFile(oldTarget), "new a");
    EXPECT_EQ(TempDir::readFile(newTarget), "new b");
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::siblingOf(oldTarget)));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::siblingOf(newTarget)));
    EXPECT_EQ(batch.stagedCount(), 0u);
  }
}

TEST(AtomicFileBatchTest, LastWriteOfOneTargetWinsAcrossFolders) {
  TempDir dir;
  std::filesystem::create_directory(dir / "sub");
  const auto target = dir / "sub" / "x.lab";
  AtomicFileBatch batch;
  EXPECT_TRUE(batch.write(target, "first, longer").ok());
  EXPECT_TRUE(batch.write(dir / "y.lab", "y").ok());
  EXPECT_TRUE(batch.write(target, "second").ok());
  EXPECT_EQ(batch.stagedCount(), 2u);
  EXPECT_TRUE(batch.commit().empty());
  EXPECT_EQ(TempDir::readFile(target), "second");
  EXPECT_EQ(TempDir::readFile(dir / "y.lab"), "y");
}

// Flushing the earlier files as a run goes on changes no target before the commit; a target written
// again after its flush ends with its last content; a sibling that cannot be flushed is reported by
// the commit. With few files left or with many (flushed one by one, or the file system at once).
TEST(AtomicFileBatchTest, FlushingEarlierFilesAlongTheWayCommitsTheLastContent) {
  struct Case {
    int blocks;
    bool flushAlong;
  };
  for (const auto [blocks, flushAlong] : {Case{2, true}, Case{12, true}, Case{12, false}}) {
    TempDir dir;
    AtomicFileBatch batch;
    for (int i = 0; i < blocks; ++i) {
      EXPECT_TRUE(batch.write(dir / (std::to_string(i) + ".wav"), "audio " + std::to_string(i)).ok());
      EXPECT_TRUE(batch.write(dir / "all.txt", "text " + std::to_string(i)).ok());
      if (flushAlong) batch.flushEarlierFiles();
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "0.wav"));
    EXPECT_TRUE(batch.write(dir / "late.lab", "late").ok());
    std::filesystem::remove(AtomicFile::siblingOf(dir / "late.lab"));
    if (flushAlong) {
      batch.flushEarlierFiles();
      batch.flushEarlierFiles();
    }

    const auto errors = batch.commit();
    ASSERT_EQ(errors.size(), 1u) << blocks;
    EXPECT_NE(errors[0].error().find("late.lab"), std::string::npos);
    for (int i = 0; i < blocks; ++i)
      EXPECT_EQ(TempDir::readFile(dir / (std::to_string(i) + ".wav")), "audio " + std::to_string(i));
    EXPECT_EQ(TempDir::readFile(dir / "all.txt"), "text " + std::to_string(blocks - 1));
    EXPECT_FALSE(std::filesystem::exists(dir / "late.lab"));
  }
}

// A way out without an explicit commit (an exception in the export) still puts the files in place.
TEST(AtomicFileBatchTest, EndingTheBatchCommits) {
  TempDir dir;
  {
    AtomicFileBatch batch;
    EXPECT_TRUE(batch.write(dir / "a.wav", "a").ok());
  }
  EXPECT_EQ(TempDir::readFile(dir / "a.wav"), "a");
}

TEST(AtomicFileBatchTest, FailuresLeaveTheirTargetsAsTheyWere) {
  TempDir dir;
  AtomicFileBatch batch;
  // A missing folder fails at once and stages nothing.
  EXPECT_TRUE(batch.write(dir / "missing" / "a.wav", "a").failed());
  EXPECT_EQ(batch.stagedCount(), 0u);

  // A target that became a non-empty folder cannot be replaced: reported, its sibling removed, the
  // other files still committed.
  const auto blocked = dir / "blocked.wav";
  EXPECT_TRUE(batch.write(blocked, "x").ok());
  EXPECT_TRUE(batch.write(dir / "fine.wav", "fine").ok());
  std::filesystem::create_directories(blocked / "inside");
  const auto errors = batch.commit();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].error().find("blocked.wav"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
  EXPECT_FALSE(std::filesystem::exists(AtomicFile::siblingOf(blocked)));
  EXPECT_EQ(TempDir::readFile(dir / "fine.wav"), "fine");
}

// A stale sibling that is a link is replaced, never written through.
TEST(AtomicFileBatchTest, StagedWriteNeverFollowsAPlantedLink) {
  TempDir dir;
  const auto target = dir / "a.wav";
  const auto elsewhere = dir / "elsewhere.txt";
  TempDir::writeFile(elsewhere, "someone else's");
  std::filesystem::create_symlink(elsewhere, AtomicFile::siblingOf(target));
  AtomicFileBatch batch;
  EXPECT_TRUE(batch.write(target, "new").ok());
  EXPECT_TRUE(batch.commit().empty());
  EXPECT_EQ(TempDir::readFile(elsewhere), "someone else's");
  EXPECT_EQ(TempDir::readFile(target), "new");
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(target)));
}

}  // namespace
}  // namespace tavrin
