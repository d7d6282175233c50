#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoro/QCoroTask>

#include "audio/audio_command.h"
#include "audio/audio_device_info.h"
#include "audio/audio_player_state.h"
#include "audio/audio_worker_starter.h"
#include "audio/port_audio_result.h"
#include "core/log/log_sink.h"
#include "platform/clock.h"
#include "platform/signal.h"
#include "platform/subscription.h"

namespace tavrin {

// Whether a chunk handed to `play` is the last one of its block.
enum class BlockChunk { notLast, last };

// The UI-side owner of audio output. Every playback run and every device listing gets a fresh
// audio worker (PortAudioIsolate); the controller sends it commands and turns its replies into
// `playerState` and four broadcast subjects. A 10 ms timer turns elapsed time into the playback
// position. One instance for the process. UI thread only; it never waits for the worker.
class AudioPlayerController {
 public:
  static constexpr int kBytesPerSecond = 96000;  // 16-bit mono at 48000 Hz
  static constexpr std::chrono::milliseconds kPositionInterval{10};

  // `libraryPath` gives the PortAudio library to open (read at each `createPlayer`);
  // `movedFocus` moves the editor's focus to a block index; `onDeviceUnavailable` is called when
  // the chosen output device cannot be used.
  AudioPlayerController(std::function<void()> onDeviceUnavailable, LogSink& log, Clock& clock,
                        std::unique_ptr<AudioWorkerStarter> starter, std::function<std::filesystem::path()> libraryPath,
                        std::function<void(int)> movedFocus);
  ~AudioPlayerController();
  AudioPlayerController(const AudioPlayerController&) = delete;
  AudioPlayerController& operator=(const AudioPlayerController&) = delete;

  // Starts a worker, makes it current and sends it "init"; completes once "init" is sent. A run
  // worker still current is closed first (a listing in progress is left to finish).
  QCoro::Task<> createPlayer();
  // Asks the current worker for the output devices; the list arrives on
  // playerDeviceListStateSubject and the worker is then closed.
  void getDevice();
  // latencyValue (ms) is bounded to 1–5000.
  void setDevice(LatencyMode latencyMode, int latencyValue);
  // latencyMode is "low", "high" or "any"; any other text is logged and ends the run as a device
  // that cannot be used.
  void setDevice(const std::string& latencyMode, int latencyValue);
  void ready(std::vector<int> playList = {});
  // pcm is 16-bit mono 48000 Hz; index is the block index (-1 for none).
  void play(const std::vector<std::uint8_t>& pcm, int index = -1, BlockChunk isEnd = BlockChunk::notLast);
  // Ends the run at once in any state: the run's worker is closed (it finishes the command in
  // progress, then closes the stream and terminates PortAudio on its own thread); its later
  // replies are ignored. Publishes the stop only when the player was ready or playing.
  void stop();
  void terminate();
  void changePlayerState(AudioPlayerState state);

  AudioPlayerState playerState() const { return playerState_; }
  bool useDefaultDevice() const { return useDefaultDevice_; }
  void setUseDefaultDevice(bool useDefaultDevice) { useDefaultDevice_ = useDefaultDevice; }
  const std::optional<AudioDeviceInfo>& selectedDevice() const { return selectedDevice_; }
  void setSelectedDevice(std::optional<AudioDeviceInfo> device) { selectedDevice_ = std::move(device); }
  const std::optional<AudioDeviceInfo>& defaultDevice() const { return defaultDevice_; }
  const std::vector<AudioDeviceInfo>& deviceList() const { return deviceList_; }
  int latencyDelayMilliseconds() const { return latencyDelayMilliseconds_; }
  const std::vector<int>& playList() const { return playList_; }
  const std::map<int, int>& writtenMilliseconds() const { return writtenMilliseconds_; }
  const std::map<int, int>& blockMilliseconds() const { return blockMilliseconds_; }
  bool hasWorker() const { return current_.has_value(); }

  Signal<std::chrono::milliseconds>& playerPositionSubject() { return playerPositionSubject_; }
  Signal<std::chrono::milliseconds>& playerDurationSubject() { return playerDurationSubject_; }
  Signal<bool>& playerPlayingStateSubject() { return playerPlayingStateSubject_; }
  Signal<std::vector<AudioDeviceInfo>>& playerDeviceListStateSubject() { return playerDeviceListStateSubject_; }
  Signal<AudioPlayerState>& playerStateChanged() { return playerStateChanged_; }
  // The PortAudio library of a run could not be loaded (missing or broken): published with the
  // library's path and the reason, after the run has been wound down. Unlike a device that cannot
  // be opened, this says nothing about the chosen device.
  Signal<std::filesystem::path, std::string>& playerLibraryUnavailableSubject() {
    return playerLibraryUnavailableSubject_;
  }

 private:
  using WorkerId = std::uint64_t;
  struct Worker {
    std::shared_ptr<AudioWorkerLink> link;
    Subscription replies;
    Subscription finished;
    bool listing = false;
    std::filesystem::path library;
  };

  void send(AudioCommand command);
  void onReply(WorkerId id, const PortAudioResult& result);
  void onWorkerEnded(WorkerId id, const WorkerExit& exit);
  void handleResult(WorkerId id, const PortAudioResult& result);
  void handleDeviceList(WorkerId id, const PortAudioResult& result);
  void handleWritten(WorkerId id, const PortAudioResult& result);
  void takeLatency(const std::string& name, int latency);
  void endOnDeviceFailure(WorkerId id);
  void endOnLibraryFailure(WorkerId id, const std::string& reason);
  void endRun(WorkerId id);
  void closeWorker(WorkerId id);
  bool isRunWorker(WorkerId id) const;

  // The block's audio starts playing: the focus moves to it, its duration starts at zero and the
  // position follows the clock.
  void beginBlock(int index);
  void startTimer(int index);
  void stopTimer();
  void movedFocus(int index);
  void onPositionTick(int index);

  std::function<void()> onDeviceUnavailable_;
  LogSink& log_;
  Clock& clock_;
  std::unique_ptr<AudioWorkerStarter> starter_;  // outlives the workers' links
  std::function<std::filesystem::path()> libraryPath_;
  std::function<void(int)> movedFocus_;

  std::map<WorkerId, Worker> workers_;  // not yet closed
  std::optional<WorkerId> current_;
  WorkerId nextWorkerId_ = 1;

  bool useDefaultDevice_ = true;
  std::optional<AudioDeviceInfo> selectedDevice_;
  std::optional<AudioDeviceInfo> defaultDevice_;
  std::vector<AudioDeviceInfo> deviceList_;
  int latencyDelayMilliseconds_ = 100;
  AudioPlayerState playerState_ = AudioPlayerState::idle;
  std::vector<int> playList_;
  std::map<int, int> writtenMilliseconds_;
  std::map<int, int> blockMilliseconds_;
  // The block of the first chunk handed over before the stream started, if any.
  std::optional<int> handedOverBeforeStart_;

  std::unique_ptr<Timer> positionTimer_;
  std::chrono::milliseconds positionStart_{0};
  std::unique_ptr<Timer> terminateTimer_;

  Signal<std::chrono::milliseconds> playerPositionSubject_;
  Signal<std::chrono::milliseconds> playerDurationSubject_;
  Signal<bool> playerPlayingStateSubject_;
  Signal<std::vector<AudioDeviceInfo>> playerDeviceListStateSubject_;
  Signal<AudioPlayerState> playerStateChanged_;
  Signal<std::filesystem::path, std::string> playerLibraryUnavailableSubject_;
};

}  // namespace tavrin
