#include "platform/detached_task.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTimer>
#include <QTimer>
#include <stdexcept>

#include "platform/registry.h"
#include "platform/uncaught_error_hook.h"
#include "support/core_application.h"

namespace tavrin {
namespace {

class DetachedTaskTest : public testing::Test {
 protected:
  void SetUp() override {
    test::CoreApplication::ensure();
    Registry::reset();
    Registry::put<UncaughtErrorHook>(std::make_shared<UncaughtErrorHook>(
        [this](std::exception_ptr error) { reported.push_back(UncaughtErrorHook::describe(error)); }));
  }
  void TearDown() override { Registry::reset(); }

  std::vector<std::string> reported;
};

QCoro::Task<> failAfterAWait(bool& reachedTheEnd) {
  QTimer timer;
  timer.setSingleShot(true);
  timer.start(0);
  co_await timer;
  reachedTheEnd = true;
  throw std::runtime_error("lost in a detached task");
}

// Guards against an exception vanishing with a task that nobody awaits.
TEST_F(DetachedTaskTest, AnErrorEscapingAfterASuspensionReachesTheHook) {
  bool reachedTheEnd = false;
  startDetached(failAfterAWait(reachedTheEnd));
  EXPECT_TRUE(reported.empty());  // still suspended
  ASSERT_TRUE(test::CoreApplication::processUntil([&] { return !reported.empty(); }));
  EXPECT_TRUE(reachedTheEnd);
  EXPECT_EQ(reported, std::vector<std::string>{"lost in a detached task"});
}

QCoro::Task<> failAtOnce() {
  throw std::logic_error("failed before any wait");
  co_return;
}

TEST_F(DetachedTaskTest, AnErrorBeforeAnySuspensionReachesTheHook) {
  startDetached(failAtOnce());
  EXPECT_EQ(reported, std::vector<std::string>{"failed before any wait"});
}

QCoro::Task<> succeed(int& runs) {
  ++runs;
  co_return;
}

TEST_F(DetachedTaskTest, ATaskThatSucceedsReportsNothing) {
  int runs = 0;
  startDetached(succeed(runs));
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(reported.empty());
}

TEST(UncaughtErrorHookTest, DescribesTheErrorByItsText) {
  EXPECT_EQ(UncaughtErrorHook::describe(std::make_exception_ptr(std::runtime_error("boom"))), "boom");
  EXPECT_EQ(UncaughtErrorHook::describe(std::make_exception_ptr(42)), "Unknown error");
  EXPECT_EQ(UncaughtErrorHook::describe(nullptr), "Unknown error");
}

}  // namespace
}  // namespace tavrin
