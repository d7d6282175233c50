#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "audio/audio_player_controller.h"
#include "audio/isolate_audio_worker_starter.h"
#include "platform/qt_clock.h"
#include "support/core_application.h"
#include "support/recording_log.h"
#include "support/temp_dir.h"

namespace tavrin::test {

// A player over the system's PortAudio whose default ALSA device is the one `Device::config`
// describes; the device writes what it plays to `played()`. ALSA reads its configuration when
// PortAudio first initialises, so each suite (and each kind of device) needs a binary of its own.
template <typename Device>
class AlsaPlaybackFixture : public ::testing::Test {
 protected:
  static constexpr const char* kLibrary = "/usr/lib/x86_64-linux-gnu/libportaudio.so.2";

  static void SetUpTestSuite() {
    folder = new TempDir();
    TempDir::writeFile(folder->path() / "asound.conf", Device::config(played()));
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

  // The file is complete once the worker has closed the stream; that happens on its thread after
  // the run has ended on ours, so wait for the size.
  static std::string playedBytes(std::size_t expectedSize) {
    CoreApplication::processUntil([&] {
      std::error_code error;
      return std::filesystem::file_size(played(), error) >= expectedSize && !error;
    });
    return std::filesystem::exists(played()) ? TempDir::readFile(played()) : std::string();
  }

  static inline TempDir* folder = nullptr;

  QtClock clock;
  RecordingLog log;
  int unavailableCalls = 0;
  std::unique_ptr<AudioPlayerController> controller;
};

}  // namespace tavrin::test
