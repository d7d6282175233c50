#include "platform/delay.h"
#include "platform/qt_clock.h"

#include <gtest/gtest.h>
#include <QCoro/QCoroTask>
#include <string>
#include <vector>

#include "support/core_application.h"
#include "support/manual_clock.h"

namespace tavrin {
namespace {

using namespace std::chrono_literals;
using test::ManualClock;

TEST(ManualClockTest, FiresDueTimersInOrderAtTheirOwnTime) {
  ManualClock clock;
  std::vector<std::string> fired;
  auto late = clock.createTimer();
  auto early = clock.createTimer();
  auto repeating = clock.createTimer();
  late->startOneShot(300ms, [&] { fired.push_back("late@" + std::to_string(clock.now().count())); });
  early->startOneShot(100ms, [&] { fired.push_back("early@" + std::to_string(clock.now().count())); });
  repeating->startRepeating(150ms, [&] { fired.push_back("tick@" + std::to_string(clock.now().count())); });
  clock.advance(299ms);
  EXPECT_EQ(fired, (std::vector<std::string>{"early@100", "tick@150"}));
  clock.advance(1ms);
  // Both fall due at 300; the late timer was started before the tick was re-armed.
  EXPECT_EQ(fired, (std::vector<std::string>{"early@100", "tick@150", "late@300", "tick@300"}));
  repeating->stop();
  clock.advance(1000ms);
  EXPECT_EQ(fired.size(), 4u);
  EXPECT_EQ(clock.now(), 1300ms);
}

TEST(ManualClockTest, ActionMayRestartOrDestroyItsTimer) {
  ManualClock clock;
  int fired = 0;
  auto timer = clock.createTimer();
  timer->startOneShot(10ms, [&] {
    ++fired;
    if (fired < 3)
      timer->startOneShot(10ms, [&] {
        ++fired;
        timer.reset();
      });
  });
  clock.advance(100ms);
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(timer, nullptr);
  EXPECT_EQ(clock.activeTimerCount(), 0u);
}

QCoro::Task<std::vector<std::string>> waitTwice(Clock& clock, std::vector<std::string>& trace) {
  trace.push_back("start");
  co_await Delay::after(clock, 20ms);
  trace.push_back("after first");
  co_await Delay::after(clock, 20ms);
  trace.push_back("after second");
  // An explicit copy: this compiler moves from a reference named in co_return.
  co_return std::vector<std::string>(trace);
}

TEST(DelayTest, CoroutineAwaitsATimerOnTheQtEventLoop) {
  test::CoreApplication::ensure();
  QtClock clock;
  std::vector<std::string> trace;
  const auto result = QCoro::waitFor(waitTwice(clock, trace));
  EXPECT_EQ(result, (std::vector<std::string>{"start", "after first", "after second"}));
  EXPECT_GE(clock.now(), 40ms);
}

TEST(DelayTest, CoroutineResumesOnlyWhenTheManualClockReachesTheDelay) {
  ManualClock clock;
  std::vector<std::string> trace;
  auto task = waitTwice(clock, trace);
  EXPECT_EQ(trace, std::vector<std::string>{"start"});
  clock.advance(19ms);
  EXPECT_EQ(trace.size(), 1u);
  clock.advance(1ms);
  EXPECT_EQ(trace.back(), "after first");
  clock.advance(20ms);
  EXPECT_EQ(trace.back(), "after second");
  EXPECT_TRUE(task.isReady());
}

}  // namespace
}  // namespace tavrin
