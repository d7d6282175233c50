#include "platform/background_call.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/next_turn.h"
#include "support/core_application.h"

namespace tavrin {
namespace {

using test::CoreApplication;

// The work runs on another thread; the coroutine goes on on the thread that awaited it.
TEST(BackgroundCallTest, RunsTheWorkElsewhereAndResumesOnTheCallersThread) {
  CoreApplication::ensure();
  const auto caller = std::this_thread::get_id();
  std::thread::id workedOn;
  std::thread::id resumedOn;
  std::optional<int> result;
  // Named: the coroutine reads its captures after the first suspension.
  auto body = [&]() -> QCoro::Task<void> {
    std::function<int()> work = [&] {
      workedOn = std::this_thread::get_id();
      return 42;
    };
    auto running = runInBackground<int>(std::move(work));
    result = co_await std::move(running);
    resumedOn = std::this_thread::get_id();
  };
  auto task = body();
  ASSERT_TRUE(CoreApplication::processUntil([&] { return result.has_value(); }));
  EXPECT_EQ(*result, 42);
  EXPECT_NE(workedOn, caller);
  EXPECT_EQ(resumedOn, caller);
}

TEST(BackgroundCallTest, AnExceptionOfTheWorkIsThrownToTheAwaiter) {
  CoreApplication::ensure();
  std::string caught;
  bool ended = false;
  // Named: the coroutine reads its captures after the first suspension.
  auto body = [&]() -> QCoro::Task<void> {
    std::function<std::string()> work = []() -> std::string { throw std::runtime_error("disk gone"); };
    auto running = runInBackground<std::string>(std::move(work));
    try {
      co_await std::move(running);
    } catch (const std::runtime_error& error) {
      caught = error.what();
    }
    ended = true;
  };
  auto task = body();
  ASSERT_TRUE(CoreApplication::processUntil([&] { return ended; }));
  EXPECT_EQ(caught, "disk gone");
}

// What was posted before the await runs before the coroutine goes on.
TEST(BackgroundCallTest, NextTurnLetsWhatWasPostedGoFirst) {
  CoreApplication::ensure();
  std::vector<std::string> order;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [&] { order.push_back("posted"); }, Qt::QueuedConnection);
  // Named: the coroutine reads its captures after the first suspension.
  auto body = [&]() -> QCoro::Task<void> {
    order.push_back("before");
    co_await nextTurn();
    order.push_back("after");
  };
  auto task = body();
  ASSERT_TRUE(CoreApplication::processUntil([&] { return order.size() == 3; }));
  EXPECT_EQ(order, (std::vector<std::string>{"before", "posted", "after"}));
}

}  // namespace
}  // namespace tavrin
