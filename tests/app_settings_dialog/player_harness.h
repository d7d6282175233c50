#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "audio/audio_player_controller.h"
#include "audio/scripted_audio_worker.h"
#include "support/manual_clock.h"
#include "support/recording_log.h"

namespace tavrin::test {

// The real audio player over scripted workers and a manual clock: what the settings dialog asks of
// the player shows as the workers started and the commands they got.
struct PlayerHarness {
  PlayerHarness()
      : player([] {}, log, clock, std::make_unique<ScriptedAudioWorkerStarter>(workers),
               [] { return std::filesystem::path("/lib/Audio/.libs/libportaudio.so"); }, [](int) {}) {}

  // How many device lists were asked for, over every worker.
  int deviceRequests() const {
    int count = 0;
    for (const auto& worker : workers) {
      for (const auto& name : worker->commandNames()) count += name == "getDeviceList" ? 1 : 0;
    }
    return count;
  }

  // The newest worker answers its device request with `devices`.
  void replyDevices(const std::vector<AudioDeviceInfo>& devices) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& device : devices) array.push_back(device.toJson());
    workers.back()->reply(
        PortAudioResult("getDeviceList", 0, devices.empty() ? -1 : devices.front().index(), -1, array.dump()));
  }

  ManualClock clock;
  RecordingLog log;
  std::vector<std::shared_ptr<ScriptedAudioWorker>> workers;
  AudioPlayerController player;
};

}  // namespace tavrin::test
