#include "core/files/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "core/files/atomic_file_batch.h"
#include "core/files/file_failure.h"
#include "support/simulated_full_disk.h"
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

// Guards the rename that replaced a file marked read-only (for root too, who may write any file)
// and reported success. A folder or another non-file under the name is refused the same way.
TEST(AtomicFileTest, ATargetThatMayNotBeWrittenIsRefusedAndKept) {
  TempDir dir;
  const auto target = dir / "shared.vaxoeprojx";
  TempDir::writeFile(target, "old");
  std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
  const Outcome written = AtomicFile::write(target, "new");
  ASSERT_TRUE(written.failed());
  EXPECT_EQ(FileFailureFunc::of(written), FileFailure::readOnly) << written.error();
  EXPECT_EQ(TempDir::readFile(target), "old");
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(AtomicFile::siblingOf(target))));

  std::filesystem::create_directories(dir / "folder.json" / "inside");
  EXPECT_TRUE(AtomicFile::write(dir / "folder.json", "new").failed());
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.json" / "inside"));
}

// Guards the fault where a 0600 file became 0644 after a save: the new file keeps the old one's
// permissions (and owner); a new file gets the usual ones.
TEST(AtomicFileTest, AReplacedFileKeepsItsPermissionsAndOwner) {
  TempDir dir;
  struct Case {
    std::filesystem::perms perms;
  } cases[] = {{std::filesystem::perms::owner_read | std::filesystem::perms::owner_write},
               {std::filesystem::perms::owner_all | std::filesystem::perms::group_read},
               {std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_write | std::filesystem::perms::others_read}};
  for (const auto& c : cases) {
    const auto target = dir / "private.json";
    TempDir::writeFile(target, "old");
    std::filesystem::permissions(target, c.perms);
    struct stat before {};
    ASSERT_EQ(::stat(target.c_str(), &before), 0);
    ASSERT_TRUE(AtomicFile::write(target, "new").ok());
    struct stat after {};
    ASSERT_EQ(::stat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(TempDir::readFile(target), "new");
    std::filesystem::remove(target);
  }
  // Where the system allows it (root), a file of another owner stays that owner's.
  if (::geteuid() == 0) {
    const auto target = dir / "theirs.json";
    TempDir::writeFile(target, "old");
    ASSERT_EQ(::chown(target.c_str(), 4321, 4321), 0);
    ASSERT_TRUE(AtomicFile::write(target, "new").ok());
    struct stat after {};
    ASSERT_EQ(::stat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, 4321u);
    EXPECT_EQ(after.st_gid, 4321u);
  }
}

// Guards the fault where a linked project file was replaced by a plain file while the file the link
// named kept its old content: the bytes go where the link leads, and the link stays a link.
TEST(AtomicFileTest, ALinkedTargetIsWrittenWhereTheLinkLeads) {
  TempDir dir;
  std::filesystem::create_directories(dir / "real");
  const auto real = dir / "real" / "work.vaxoeprojx";
  TempDir::writeFile(real, "old");
  std::filesystem::create_symlink(real, dir / "link.vaxoeprojx");
  std::filesystem::create_symlink("link.vaxoeprojx", dir / "chain.vaxoeprojx");
  // A link to a file not there yet creates it there.
  std::filesystem::create_symlink(dir / "real" / "later.json", dir / "later.json");

  ASSERT_TRUE(AtomicFile::write(dir / "chain.vaxoeprojx", "new").ok());
  ASSERT_TRUE(AtomicFile::write(dir / "later.json", "made").ok());
  AtomicFileBatch batch;
  ASSERT_TRUE(batch.write(dir / "link.vaxoeprojx", "staged").ok());
  EXPECT_TRUE(batch.commit().empty());

  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.vaxoeprojx"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "chain.vaxoeprojx"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "later.json"));
  EXPECT_EQ(TempDir::readFile(real), "staged");
  EXPECT_EQ(TempDir::readFile(dir / "real" / "later.json"), "made");
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(AtomicFile::siblingOf(real))));

  std::filesystem::create_symlink("loop_b", dir / "loop_a");
  std::filesystem::create_symlink("loop_a", dir / "loop_b");
  EXPECT_TRUE(AtomicFile::write(dir / "loop_a", "x").failed());
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "loop_a"));
}

// A full disk (the size limit fails writes as a full disk does, for root too) gives its reason.
TEST(AtomicFileTest, AFullDiskIsToldAsSuch) {
  TempDir dir;
  const auto target = dir / "a.txt";
  test::SimulatedFullDisk full(4);
  const Outcome written = AtomicFile::write(target, "more than four bytes");
  ASSERT_TRUE(written.failed());
  EXPECT_EQ(FileFailureFunc::of(written), FileFailure::diskFull) << written.error();
}

}  // namespace
}  // namespace tavrin
