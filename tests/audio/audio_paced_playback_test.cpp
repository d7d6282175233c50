#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "audio/audio_player_controller.h"
#include "audio/isolate_audio_worker_starter.h"
#include "platform/qt_clock.h"
#include "support/core_application.h"
#include "support/recording_log.h"
#include "support/temp_dir.h"

namespace tavrin {
namespace {

using test::CoreApplication;
using test::TempDir;

// Plays through the system's PortAudio into an ALSA device that consumes the audio in real time
// and writes down every frame it is given (the test's "paced" PCM), so the output really runs dry
// when the audio comes late. ALSA reads its configuration once per process: this suite has a
// binary of its own.
class AudioPacedPlaybackTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new TempDir();
    const std::string config = "pcm_type.paced { lib \"" + std::string(TAVRIN_PACED_PCM) +
                               "\" }\n"
                               "pcm.!default { type paced file \"" +
                               played().string() + "\" }\n";
    TempDir::writeFile(folder->path() / "asound.conf", config);
    setenv("ALSA_CONFIG_PATH", (folder->path() / "asound.conf").c_str(), 1);
    setenv("JACK_NO_START_SERVER", "1", 1);
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }
  static std::filesystem::path played() { return folder->path() / "played.raw"; }

  void SetUp() override {
    if (!std::filesystem::exists(kLibrary)) GTEST_SKIP() << "PortAudio is not installed at " << kLibrary;
    CoreApplication::ensure();
    std::filesystem::remove(played());
    controller = std::make_unique<AudioPlayerController>([this] { ++unavailableCalls; }, log, clock,
                                                         std::make_unique<IsolateAudioWorkerStarter>(),
                                                         [] { return std::filesystem::path(kLibrary); }, [](int) {});
  }

  static std::vector<std::uint8_t> pattern(std::size_t size, unsigned seed) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>((i * 29 + seed) % 253 + 1);
    return bytes;
  }

  // Lets the event loop run for a while, so the device plays out everything it holds.
  static void pause(std::chrono::milliseconds length) {
    const auto until = std::chrono::steady_clock::now() + length;
    CoreApplication::processUntil([&] { return std::chrono::steady_clock::now() >= until; });
  }

  static constexpr const char* kLibrary = "/usr/lib/x86_64-linux-gnu/libportaudio.so.2";
  static inline TempDir* folder = nullptr;

  QtClock clock;
  test::RecordingLog log;
  int unavailableCalls = 0;
  std::unique_ptr<AudioPlayerController> controller;
};

// Two blocks at the device's low latency, each arriving only after the output has played out
// what it had: every sample reaches the device once and in order, and the run ends by itself.
TEST_F(AudioPacedPlaybackTest, AudioThatComesLateIsPlayedWholeAndInOrder) {
  auto task = controller->createPlayer();
  controller->setDevice("low", 100);
  controller->ready({0, 1});
  ASSERT_TRUE(CoreApplication::processUntil([&] { return controller->playerState() == AudioPlayerState::ready; }));
  std::string expected;
  const auto handOver = [&](const std::vector<std::uint8_t>& pcm, int index, BlockChunk isEnd) {
    controller->play(pcm, index, isEnd);
    expected.append(pcm.begin(), pcm.end());
  };
  handOver(pattern(9600, 1), 0, BlockChunk::notLast);
  pause(std::chrono::milliseconds(150));
  handOver(pattern(4800, 2), 0, BlockChunk::last);
  pause(std::chrono::milliseconds(150));
  handOver(pattern(14400, 3), 1, BlockChunk::notLast);
  handOver(pattern(4800, 4), 1, BlockChunk::last);
  handOver(std::vector<std::uint8_t>(9600, 0), -1, BlockChunk::notLast);  // the run's closing silence
  ASSERT_TRUE(CoreApplication::processUntil([&] { return controller->playerState() == AudioPlayerState::completed; },
                                            std::chrono::seconds(30)));
  // The file is complete once the worker has closed the stream, on its own thread.
  CoreApplication::processUntil([&] {
    std::error_code error;
    return std::filesystem::file_size(played(), error) >= expected.size() && !error;
  });
  EXPECT_EQ(TempDir::readFile(played()), expected);
  EXPECT_EQ(unavailableCalls, 0);
}

}  // namespace
}  // namespace tavrin
