#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/alsa_playback_fixture.h"

namespace tavrin {
namespace {

using test::CoreApplication;
using Level = LogSink::Level;

// ALSA's "file" plugin over a null device: every byte given is written to a file at once, so the
// test reads back exactly what was played.
struct FileDevice {
  static std::string config(const std::filesystem::path& played) {
    return "pcm.!default {\n"
           "  type file\n"
           "  slave { pcm \"nullout\" }\n"
           "  file \"" +
           played.string() +
           "\"\n"
           "  format \"raw\"\n"
           "}\n"
           "pcm.nullout { type null }\n";
  }
};

// Plays through the system's PortAudio into the file device; every test here uses the one
// configuration made for the suite.
class AlsaPlaybackTest : public test::AlsaPlaybackFixture<FileDevice> {
 protected:
  std::vector<AudioDeviceInfo> listDevices() {
    std::vector<AudioDeviceInfo> list;
    bool arrived = false;
    auto subscription = controller->playerDeviceListStateSubject().listen([&](const std::vector<AudioDeviceInfo>& l) {
      list = l;
      arrived = true;
    });
    auto task = controller->createPlayer();
    controller->getDevice();
    EXPECT_TRUE(CoreApplication::processUntil([&] { return arrived; }));
    return list;
  }

  // Plays the chunks as one block and waits for the run to end by itself.
  void playRun(const std::vector<std::vector<std::uint8_t>>& chunks) {
    auto task = controller->createPlayer();
    controller->setDevice("low", 100);
    controller->ready({0});
    ASSERT_TRUE(CoreApplication::processUntil([&] { return controller->playerState() == AudioPlayerState::ready; }));
    for (std::size_t i = 0; i < chunks.size(); ++i) {
      controller->play(chunks[i], 0, i + 1 == chunks.size() ? BlockChunk::last : BlockChunk::notLast);
    }
    ASSERT_TRUE(CoreApplication::processUntil([&] { return controller->playerState() == AudioPlayerState::completed; },
                                              std::chrono::seconds(30)));
  }

  static std::vector<std::uint8_t> pattern(std::size_t size, unsigned seed) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>((i * 31 + seed) % 251 + 1);
    return bytes;
  }
};

TEST_F(AlsaPlaybackTest, PlaysExactlyTheBytesHandedOver) {
  const std::vector<std::vector<std::uint8_t>> chunks{pattern(48000, 1), pattern(30000, 2), pattern(9601, 3)};
  playRun(chunks);
  std::string expected;
  for (const auto& chunk : chunks) expected.append(chunk.begin(), chunk.end());
  expected.pop_back();  // a final odd byte is no whole 16-bit frame
  EXPECT_EQ(playedBytes(expected.size()), expected);
  EXPECT_EQ(unavailableCalls, 0);
  EXPECT_TRUE(log.has(Level::info, "Audio Player Terminate"));
}

// The second run's worker finds PortAudio still initialised by the first and plays on it.
TEST_F(AlsaPlaybackTest, ASecondRunPlaysOnThePortAudioKeptFromTheFirst) {
  const auto first = pattern(9600, 5);
  playRun({first});
  ASSERT_EQ(playedBytes(first.size()), std::string(first.begin(), first.end()));
  std::filesystem::remove(played());
  const auto second = pattern(19200, 6);
  playRun({second});
  EXPECT_EQ(playedBytes(second.size()), std::string(second.begin(), second.end()));
  EXPECT_EQ(unavailableCalls, 0);
}

TEST_F(AlsaPlaybackTest, ListsTheDevicesThatOpenAndChoosesOneByIndexAndName) {
  const auto devices = listDevices();
  const auto isDefault = [](const AudioDeviceInfo& device) { return device.name() == "default"; };
  const auto found = std::find_if(devices.begin(), devices.end(), isDefault);
  ASSERT_NE(found, devices.end());
  EXPECT_EQ(found->hostApi(), "ALSA");
  EXPECT_GE(found->maxChannels(), 1);
  ASSERT_TRUE(controller->defaultDevice().has_value());

  controller->setUseDefaultDevice(false);
  controller->setSelectedDevice(AudioDeviceInfo(found->index(), found->name()));
  const auto chunk = pattern(9600, 9);
  playRun({chunk});
  EXPECT_EQ(playedBytes(chunk.size()), std::string(chunk.begin(), chunk.end()));
  EXPECT_TRUE(log.has(Level::info, "Audio Player set Device"));
}

TEST_F(AlsaPlaybackTest, ASavedIndexWithAnotherNamePlaysOnTheDefaultDevice) {
  controller->setUseDefaultDevice(false);
  controller->setSelectedDevice(AudioDeviceInfo(0, "A headset unplugged long ago"));
  const auto chunk = pattern(4800, 4);
  playRun({chunk});
  EXPECT_EQ(playedBytes(chunk.size()), std::string(chunk.begin(), chunk.end()));
  EXPECT_TRUE(log.has(Level::warning,
                      "Audio Player set Device Warning :\n    The selected device was not found. Switch to default "
                      "device..."));
  EXPECT_EQ(unavailableCalls, 0);
}

TEST_F(AlsaPlaybackTest, AVanishedDeviceIndexReportsTheDeviceUnavailable) {
  controller->setUseDefaultDevice(false);
  controller->setSelectedDevice(AudioDeviceInfo(999, "Gone"));
  auto task = controller->createPlayer();
  controller->setDevice("low", 100);
  controller->ready();
  ASSERT_TRUE(CoreApplication::processUntil([&] { return unavailableCalls == 1; }));
  EXPECT_EQ(controller->playerState(), AudioPlayerState::completed);
}

}  // namespace
}  // namespace tavrin
