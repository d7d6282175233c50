#include "text_blocks/queued_frame_scheduler.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

#include "support/core_application.h"

namespace tavrin {
namespace {

TEST(QueuedFrameSchedulerTest, RunsTheWorkFromTheEventLoopNotAtOnce) {
  test::CoreApplication::ensure();
  QueuedFrameScheduler frames;
  std::vector<int> order;

  frames.afterNextFrame([&] { order.push_back(1); });
  frames.afterNextFrame([&] { order.push_back(2); });
  EXPECT_TRUE(order.empty());

  EXPECT_TRUE(test::CoreApplication::processUntil([&] { return order.size() == 2; }));
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace tavrin
