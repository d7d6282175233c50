/*
 * Checks the player that looks up its controller in the Registry instead of being given one. The
 * controller is driven to a started state with scripted replies, after which a played slice must
 * appear as a write command. With nothing registered, the slice is dropped without an exception.
 */
#include "audio/pipeline/registered_audio_player.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include "audio/recording_audio_log.h"
#include "audio/scripted_audio_worker.h"
#include "platform/registry.h"
#include "support/manual_clock.h"

namespace tavrin {
namespace {

class RegisteredAudioPlayerTest : public ::testing::Test {
 protected:
  // The Registry is shared by the whole process, so a controller left in it would reach the next
  // test and undo its empty start.
  void TearDown() override { Registry::reset(); }

  test::ManualClock clock;
  test::RecordingAudioLog log;
  std::vector<std::shared_ptr<test::ScriptedAudioWorker>> workers;
};

TEST_F(RegisteredAudioPlayerTest, WritesSlicesToTheRegisteredControllersWorker) {
  auto controller = std::make_shared<AudioPlayerController>(
      [] {}, log, clock, std::make_unique<test::ScriptedAudioWorkerStarter>(workers),
      [] { return std::filesystem::path("/lib/libportaudio.so"); }, [](int) {});
  Registry::put(controller);
  { auto task = controller->createPlayer(); }
  controller->setDevice("low", 100);
  // Each reply answers the step before it; the write is expected after the start reply.
  workers.back()->reply(PortAudioResult("init", 0));
  workers.back()->reply(PortAudioResult("setDefaultDevice", 0, 0, 12));
  controller->ready({2});
  workers.back()->reply(PortAudioResult("start", 0));

  RegisteredAudioPlayer player;
  player.play(std::vector<std::uint8_t>(4800, 1), 2, BlockChunk::last);
  EXPECT_EQ(workers.back()->commandTexts().back(),
            (std::vector<std::string>{"write", QByteArray(4800, '\x01').toBase64().toStdString(), "2", "true"}));
}

TEST_F(RegisteredAudioPlayerTest, DropsSlicesWhileNoControllerIsRegistered) {
  RegisteredAudioPlayer player;
  EXPECT_NO_THROW(player.play(std::vector<std::uint8_t>(10, 0), -1, BlockChunk::notLast));
}

}  // namespace
}  // namespace tavrin
