#include "audio/lip_sync/lip_sync_controller.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>

#include "support/core_application.h"
#include "support/manual_clock.h"
#include "support/recording_log.h"
#include "support/seeded_random_source.h"

namespace tavrin {
namespace {

using test::CoreApplication;
using Level = LogSink::Level;

// The controller with its real worker; the illustration's blink loop stands still on a manual
// clock, so every change of the mouth comes from lip sync.
class LipSyncControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CoreApplication::ensure();
    watching = imageState.cell().changed().listen([this](const ImageState& state) { mouths.push_back(state.mouth()); });
  }

  void ready() { QCoro::waitFor(controller.ready()); }
  bool waitForLog(const std::string& message) {
    return CoreApplication::processUntil([&] { return log.has(Level::debug, message); });
  }

  test::ManualClock clock;
  test::SeededRandomSource random;
  ImageStateNotifier imageState{clock, random};
  test::RecordingLog log;
  LipSyncController controller{log, imageState};
  std::vector<MouthType> mouths;
  Subscription watching;
};

TEST_F(LipSyncControllerTest, ARunSetsEachShapeInOrderAndClosesTheMouthAtItsEnd) {
  ready();
  controller.startUnit();
  controller.addAll({{"k", 0, 0}, {"a", 480, 10}, {"s", 960, 20}, {"o", 1440, 30}});
  controller.addAll({{"m", 1920, 40}, {"e", 2400, 50}});
  controller.endUnit(60);
  controller.startUnit();
  controller.addAll({{"N", 0, 5}});
  controller.endUnit(10);
  controller.endLipSync();
  ASSERT_TRUE(waitForLog("LipSync Complete."));
  EXPECT_EQ(mouths, (std::vector<MouthType>{MouthType::A, MouthType::U, MouthType::O, MouthType::close, MouthType::E,
                                            MouthType::close, MouthType::close, MouthType::close}));
  EXPECT_FALSE(controller.hasWorker());
}

TEST_F(LipSyncControllerTest, StopClosesTheMouthAndLogsStoppedThenComplete) {
  ready();
  controller.addAll({{"a", 0, 0}});
  // A long unit keeps the worker busy until it is stopped.
  controller.endUnit(60000);
  ASSERT_TRUE(CoreApplication::processUntil([&] { return !mouths.empty(); }));
  controller.stop();
  EXPECT_EQ(imageState.state().mouth(), MouthType::close);
  EXPECT_FALSE(controller.hasWorker());
  const auto debug = log.messages(Level::debug);
  EXPECT_EQ(debug, (std::vector<std::string>{"LipSync Stopped...", "LipSync Complete."}));
}

TEST_F(LipSyncControllerTest, ASecondReadyEndsTheRunningWorkerFirst) {
  ready();
  controller.endUnit(60000);
  ready();
  EXPECT_EQ(log.messages(Level::debug), std::vector<std::string>{"LipSync Complete."});
  EXPECT_TRUE(controller.hasWorker());
  // The new worker serves the new run.
  controller.addAll({{"i", 0, 0}});
  controller.endLipSync();
  ASSERT_TRUE(CoreApplication::processUntil([&] { return log.messages(Level::debug).size() == 2; }));
  EXPECT_NE(std::find(mouths.begin(), mouths.end(), MouthType::I), mouths.end());
}

TEST_F(LipSyncControllerTest, WithoutAWorkerNothingIsSentAndStopDoesNothing) {
  controller.addAll({{"a", 0, 0}});
  controller.endLipSync();
  controller.stop();
  CoreApplication::processUntil([] { return false; }, std::chrono::milliseconds(20));
  EXPECT_TRUE(mouths.empty());
  EXPECT_TRUE(log.entries.empty());
}

// A worker that ends by itself (here: at once) still closes the mouth.
TEST(LipSyncControllerEndTest, AWorkerThatEndsByItselfClosesTheMouth) {
  CoreApplication::ensure();
  test::ManualClock clock;
  test::SeededRandomSource random;
  ImageStateNotifier imageState{clock, random};
  imageState.setMouth(MouthType::A);
  test::RecordingLog log;
  LipSyncController controller(
      log, imageState, [](WorkerContext<LipSyncMessage, LipSyncResult>&) { throw std::runtime_error("broken"); });
  QCoro::waitFor(controller.ready());
  ASSERT_TRUE(CoreApplication::processUntil([&] { return log.has(Level::debug, "LipSync Complete."); }));
  EXPECT_EQ(imageState.state().mouth(), MouthType::close);
  EXPECT_FALSE(controller.hasWorker());
}

}  // namespace
}  // namespace tavrin
