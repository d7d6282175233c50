#include <gtest/gtest.h>

#include <chrono>

#include "audio/alsa_playback_fixture.h"

namespace tavrin {
namespace {

using test::CoreApplication;

// The test's "paced" ALSA device: it consumes the audio in real time and writes down every frame
// it is given, so the output really runs dry when the audio comes late.
struct PacedDevice {
  static std::string config(const std::filesystem::path& played) {
    return "pcm_type.paced { lib \"" + std::string(TAVRIN_PACED_PCM) +
           "\" }\n"
           "pcm.!default { type paced file \"" +
           played.string() + "\" }\n";
  }
};

class AudioPacedPlaybackTest : public test::AlsaPlaybackFixture<PacedDevice> {
 protected:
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
  EXPECT_EQ(playedBytes(expected.size()), expected);
  EXPECT_EQ(unavailableCalls, 0);
}

}  // namespace
}  // namespace tavrin
