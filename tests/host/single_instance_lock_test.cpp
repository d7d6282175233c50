#include "host/single_instance_lock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <atomic>
#include <barrier>
#include <thread>

#include "support/temp_dir.h"

namespace tavrin {
namespace {

using Outcome = SingleInstanceLock::Outcome;

class SingleInstanceLockTest : public testing::Test {
 protected:
  QString folder() const { return QString::fromStdString(temp.path().string()); }
  test::TempDir temp;
};

TEST_F(SingleInstanceLockTest, TheFirstWinsTheSecondIsRefusedUntilTheFirstEnds) {
  auto first = std::make_unique<SingleInstanceLock>(QStringLiteral("app.id"), folder());
  EXPECT_EQ(first->acquire(), Outcome::acquired);
  EXPECT_EQ(first->acquire(), Outcome::acquired);  // asking again keeps it

  SingleInstanceLock second(QStringLiteral("app.id"), folder());
  EXPECT_EQ(second.acquire(), Outcome::alreadyRunning);

  SingleInstanceLock otherApplication(QStringLiteral("other.id"), folder());
  EXPECT_EQ(otherApplication.acquire(), Outcome::acquired);

  first.reset();
  EXPECT_EQ(second.acquire(), Outcome::acquired);
}

TEST_F(SingleInstanceLockTest, AnEmptyIdSkipsTheCheck) {
  SingleInstanceLock first(QString(), folder());
  SingleInstanceLock second(QString(), folder());
  EXPECT_EQ(first.acquire(), Outcome::unchecked);
  EXPECT_EQ(second.acquire(), Outcome::unchecked);
}

TEST_F(SingleInstanceLockTest, TheLockFolderIsMadeWhenMissing) {
  const QString missing = QDir(folder()).filePath(QStringLiteral("runtime/nested"));
  SingleInstanceLock lock(QStringLiteral("app.id"), missing);
  EXPECT_EQ(lock.acquire(), Outcome::acquired);
  EXPECT_TRUE(QFile::exists(lock.lockFilePath()));
}

// Guards against launches at the same moment all seeing one another and all quitting, or none
// seeing the other: exactly one of them wins.
TEST_F(SingleInstanceLockTest, OfManyLaunchesAtTheSameMomentExactlyOneWins) {
  constexpr int kLaunches = 8;
  for (int round = 0; round < 20; ++round) {
    const QString id = QStringLiteral("race.%1").arg(round);
    std::vector<std::unique_ptr<SingleInstanceLock>> locks;
    for (int i = 0; i < kLaunches; ++i) locks.push_back(std::make_unique<SingleInstanceLock>(id, folder()));
    std::atomic<int> winners = 0;
    std::atomic<int> refused = 0;
    std::barrier start(kLaunches);
    std::vector<std::thread> launches;
    for (int i = 0; i < kLaunches; ++i) {
      launches.emplace_back([&, i] {
        start.arrive_and_wait();
        (locks[i]->acquire() == Outcome::acquired ? winners : refused)++;
      });
    }
    for (auto& launch : launches) launch.join();
    EXPECT_EQ(winners.load(), 1) << "round " << round;
    EXPECT_EQ(refused.load(), kLaunches - 1) << "round " << round;
  }
}

}  // namespace
}  // namespace tavrin
