/*
 * Checks that ControllerAudioPlayer turns played slices into commands for its controller's
 * scripted worker. The controller gets that far once a player is created, a device is set, the
 * replies are fed in by hand and ready is called. Without a started worker, a slice is dropped
 * quietly.
 */
#include "audio/pipeline/controller_audio_player.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include "audio/scripted_audio_worker.h"
#include "support/manual_clock.h"
#include "support/recording_log.h"

namespace tavrin {
namespace {

class ControllerAudioPlayerTest : public ::testing::Test {
 protected:
  std::shared_ptr<AudioPlayerController> makeController() {
    return std::make_shared<AudioPlayerController>(
        [] {}, log, clock, std::make_unique<test::ScriptedAudioWorkerStarter>(workers),
        [] { return std::filesystem::path("/lib/libportaudio.so"); }, [](int) {});
  }

  test::ManualClock clock;
  test::RecordingLog log;
  // Starts empty; the starter adds a worker here when the controller launches one.
  std::vector<std::shared_ptr<test::ScriptedAudioWorker>> workers;
};

TEST_F(ControllerAudioPlayerTest, WritesSlicesToTheControllersWorker) {
  auto controller = makeController();
  { auto task = controller->createPlayer(); }
  // The replies must follow the controller's own order, init, setDefaultDevice, then start after
  // ready.
  controller->setDevice("low", 100);
  workers.back()->reply(PortAudioResult("init", 0));
  workers.back()->reply(PortAudioResult("setDefaultDevice", 0, 0, 12));
  controller->ready({2});
  workers.back()->reply(PortAudioResult("start", 0));

  ControllerAudioPlayer player(*controller);
  player.play(std::vector<std::uint8_t>(4800, 1), 2, BlockChunk::last);
  // The bytes travel as base64 text, and BlockChunk::last becomes "true".
  EXPECT_EQ(workers.back()->commandTexts().back(),
            (std::vector<std::string>{"write", QByteArray(4800, '\x01').toBase64().toStdString(), "2", "true"}));
}

TEST_F(ControllerAudioPlayerTest, DropsSlicesWhileTheControllerHasNoRun) {
  auto controller = makeController();
  ControllerAudioPlayer player(*controller);
  EXPECT_NO_THROW(player.play(std::vector<std::uint8_t>(10, 0), -1, BlockChunk::notLast));
  EXPECT_TRUE(workers.empty());
  EXPECT_EQ(controller->playerState(), AudioPlayerState::idle);
}

}  // namespace
}  // namespace tavrin
