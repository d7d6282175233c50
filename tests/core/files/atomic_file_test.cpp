#include "core/files/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <stdexcept>

#include "support/temp_dir.h"

namespace tavrin {
namespace {

using test::TempDir;

TEST(AtomicFileTest, WritesNewFileAndLeavesNoSibling) {
  TempDir dir;
  const auto target = dir / "a.json";
  EXPECT_TRUE(AtomicFile::write(target, "{\"a\":1}").ok());
  EXPECT_EQ(TempDir::readFile(target), "{\"a\":1}");
  EXPECT_FALSE(std::filesystem::exists(AtomicFile::siblingOf(target)));
}

TEST(AtomicFileTest, ReplacesExistingFileWhole) {
  TempDir dir;
  const auto target = dir / "a.txt";
  TempDir::writeFile(target, "a much longer old content");
  EXPECT_TRUE(AtomicFile::write(target, "new").ok());
  EXPECT_EQ(TempDir::readFile(target), "new");
}

// Guards the fault where a stale sibling that was a link was followed: the write went into the
// link's target and the link was then renamed over the file. Hard links shared the same fate.
TEST(AtomicFileTest, StaleSiblingLinkIsReplacedNeverFollowed) {
  for (const bool symbolic : {true, false}) {
    SCOPED_TRACE(symbolic ? "symbolic link" : "hard link");
    TempDir dir;
    const auto target = dir / "a.json";
    const auto elsewhere = dir / "elsewhere.txt";
    TempDir::writeFile(target, "old");
    TempDir::writeFile(elsewhere, "someone else's");
    if (symbolic) {
      std::filesystem::create_symlink(elsewhere, AtomicFile::siblingOf(target));
    } else {
      std::filesystem::create_hard_link(elsewhere, AtomicFile::siblingOf(target));
    }

    EXPECT_TRUE(AtomicFile::write(target, "new").ok());

    EXPECT_EQ(TempDir::readFile(elsewhere), "someone else's");
    EXPECT_EQ(TempDir::readFile(target), "new");
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(target)));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(AtomicFile::siblingOf(target))));
  }
}

TEST(AtomicFileTest, DanglingSiblingLinkCreatesNothingWhereItPoints) {
  TempDir dir;
  const auto target = dir / "a.json";
  const auto pointedAt = dir / "planted.txt";
  std::filesystem::create_symlink(pointedAt, AtomicFile::siblingOf(target));
  EXPECT_TRUE(AtomicFile::write(target, "new").ok());
  EXPECT_FALSE(std::filesystem::exists(pointedAt));
  EXPECT_EQ(TempDir::readFile(target), "new");
}

// Guards against deleting the target before the new content is safely in place.
TEST(AtomicFileTest, FailedWriteLeavesOldFileIntact) {
  TempDir dir;
  const auto target = dir / "a.txt";
  TempDir::writeFile(target, "old");
  // A folder where the sibling must go makes the write fail (root ignores read-only folders).
  std::filesystem::create_directory(AtomicFile::siblingOf(target));
  const Outcome written = AtomicFile::write(target, "new");
  ASSERT_TRUE(written.failed());
  EXPECT_NE(written.error().find("a.txt_temp"), std::string::npos);
  EXPECT_EQ(TempDir::readFile(target), "old");
}

TEST(AtomicFileTest, MissingFolderIsAnError) {
  TempDir dir;
  EXPECT_TRUE(AtomicFile::write(dir / "missing" / "a.txt", "x").failed());
}

TEST(AtomicFileTest, WriteWithJoinsThePiecesInOrder) {
  TempDir dir;
  const auto target = dir / "a.txt";
  TempDir::writeFile(target, "old");
  const Outcome written = AtomicFile::writeWith(target, [](const AtomicFile::Sink& sink) {
    EXPECT_TRUE(sink("one,"));
    EXPECT_TRUE(sink(""));
    EXPECT_TRUE(sink("two"));
  });
  EXPECT_TRUE(written.ok());
  EXPECT_EQ(TempDir::readFile(target), "one,two");
  EXPECT_FALSE(std::filesystem::exists(AtomicFile::siblingOf(target)));
}

// A producer that fails half-way must leave the old file and no half-written sibling.
TEST(AtomicFileTest, WriteWithAProducerThatThrowsLeavesTheOldFile) {
  TempDir dir;
  const auto target = dir / "a.txt";
  TempDir::writeFile(target, "old");
  EXPECT_THROW(AtomicFile::writeWith(target,
                                     [](const AtomicFile::Sink& sink) {
                                       sink("half");
                                       throw std::runtime_error("out of memory");
                                     }),
               std::runtime_error);
  EXPECT_EQ(TempDir::readFile(target), "old");
  EXPECT_FALSE(std::filesystem::exists(AtomicFile::siblingOf(target)));
}

// A refused write (here the file size limit, as a full disk would) stops the producer early, fails
// the write and leaves the old file.
TEST(AtomicFileTest, WriteWithARefusedWriteFailsAndKeepsTheOldFile) {
  TempDir dir;
  const auto target = dir / "a.txt";
  TempDir::writeFile(target, "old");
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  int calls = 0;
  bool refused = false;
  const Outcome written = AtomicFile::writeWith(target, [&](const AtomicFile::Sink& sink) {
    for (int i = 0; i < 3 && !refused; ++i) {
      ++calls;
      refused = !sink("0123456789");
    }
  });
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(written.ok());
  EXPECT_TRUE(refused);
  EXPECT_EQ(calls, 1);
  EXPECT_NE(written.error().find("Cannot write"), std::string::npos) << written.error();
  EXPECT_EQ(TempDir::readFile(target), "old");
  EXPECT_FALSE(std::filesystem::exists(AtomicFile::siblingOf(target)));
}

}  // namespace
}  // namespace tavrin
