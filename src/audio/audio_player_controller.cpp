#include "audio/audio_player_controller.h"
#include "core/json/bounded_json.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "audio/internal/port_audio_api.h"
#include "audio/internal/port_audio_worker.h"
#include "core/json/json_field_error.h"

namespace tavrin {

using std::chrono::milliseconds;

AudioPlayerController::AudioPlayerController(std::function<void()> onDeviceUnavailable, LogSink& log, Clock& clock,
                                             std::unique_ptr<AudioWorkerStarter> starter,
                                             std::function<std::filesystem::path()> libraryPath,
                                             std::function<void(int)> movedFocus)
    : onDeviceUnavailable_(std::move(onDeviceUnavailable)),
      log_(log),
      clock_(clock),
      starter_(std::move(starter)),
      libraryPath_(std::move(libraryPath)),
      movedFocus_(std::move(movedFocus)),
      positionTimer_(clock.createTimer()),
      terminateTimer_(clock.createTimer()) {}

AudioPlayerController::~AudioPlayerController() {
  positionTimer_->stop();
  terminateTimer_->stop();
  while (!workers_.empty()) closeWorker(workers_.begin()->first);
}

QCoro::Task<> AudioPlayerController::createPlayer() {
  log_.info("Audio Player Initializing...");
  // A run worker left open would keep the device, and the new worker waits for it to end.
  if (current_ && isRunWorker(*current_)) closeWorker(*current_);
  terminateTimer_->stop();
  const WorkerId id = nextWorkerId_++;
  Worker worker;
  worker.link = starter_->start();
  worker.replies = worker.link->replies().listen([this, id](const PortAudioResult& result) { onReply(id, result); });
  worker.finished = worker.link->finished().listen([this, id](const WorkerExit& exit) { onWorkerEnded(id, exit); });
  worker.library = libraryPath_();
  const std::string library = worker.library.string();
  workers_.emplace(id, std::move(worker));
  current_ = id;
  send(AudioInitCommand{library});
  co_return;
}

void AudioPlayerController::getDevice() {
  log_.info("Audio Player Getting Devices...");
  if (current_) workers_.at(*current_).listing = true;
  send(AudioGetDeviceListCommand{});
}

void AudioPlayerController::setDevice(const std::string& latencyMode, int latencyValue) {
  LatencyMode mode = LatencyMode::low;
  try {
    mode = LatencyModeFunc::fromText(latencyMode);
  } catch (const AudioWorkerError& error) {
    // The worker could not open a stream with it either; the run must not stay open.
    playerState_ = AudioPlayerState::idle;
    log_.error(error.what());
    if (current_ && isRunWorker(*current_)) endOnDeviceFailure(*current_);
    return;
  }
  setDevice(mode, latencyValue);
}

void AudioPlayerController::setDevice(LatencyMode latencyMode, int latencyValue) {
  playerState_ = AudioPlayerState::idle;
  // The worker ends without a reply for a latency it cannot use; a bad saved value must not
  // leave the run open.
  const int latency =
      std::clamp(latencyValue, PortAudioWorker::kMinLatencyMilliseconds, PortAudioWorker::kMaxLatencyMilliseconds);
  if (latency != latencyValue) {
    log_.warning("Audio Player latency " + std::to_string(latencyValue) + " ms is out of range, using " +
                 std::to_string(latency) + " ms");
  }
  std::string settings = "latencyMode: " + std::string(LatencyModeFunc::toText(latencyMode));
  if (latencyMode == LatencyMode::any) settings += "\nlatencyValue: " + std::to_string(latency);
  if (!useDefaultDevice_ && selectedDevice_ && selectedDevice_->name() != AudioDeviceInfo::kUnknownDeviceName) {
    log_.info("Audio Player setDevice, \"" + selectedDevice_->name() + "\"\n" + settings);
    send(AudioSetDeviceCommand{selectedDevice_->index(), selectedDevice_->name(), latencyMode, latency});
  } else {
    log_.info("Audio Player setDefaultDevice\n" + settings);
    send(AudioSetDefaultDeviceCommand{latencyMode, latency});
  }
}

void AudioPlayerController::ready(std::vector<int> playList) {
  playList_ = std::move(playList);
  handedOverBeforeStart_.reset();
  writtenMilliseconds_.clear();
  blockMilliseconds_.clear();
  send(AudioStartCommand{});
}

void AudioPlayerController::play(const std::vector<std::uint8_t>& pcm, int index, BlockChunk isEnd) {
  // Chunks still coming from synthesis after a stop have nowhere to go and must not make the
  // stopped player "playing" again.
  if (!current_ || !isRunWorker(*current_)) return;
  if (playerState_ == AudioPlayerState::ready) {
    beginBlock(index);
  } else if (playerState_ == AudioPlayerState::idle && !handedOverBeforeStart_) {
    // The stream has not started yet: the block begins with the "start" reply.
    handedOverBeforeStart_ = index;
  }
  const int chunkMilliseconds = static_cast<int>(static_cast<std::int64_t>(pcm.size()) * 1000 / kBytesPerSecond);
  const int total = writtenMilliseconds_[index] + chunkMilliseconds;
  writtenMilliseconds_[index] = total;
  if (isEnd == BlockChunk::last) blockMilliseconds_[index] = total;
  changePlayerState(AudioPlayerState::playing);
  send(AudioWriteCommand{AudioCommandFunc::samplesFromBytes(pcm.data(), pcm.size()), index, isEnd == BlockChunk::last});
}

void AudioPlayerController::stop() {
  stopTimer();
  terminateTimer_->stop();
  if (current_ && isRunWorker(*current_)) closeWorker(*current_);
  if (playerState_ != AudioPlayerState::ready && playerState_ != AudioPlayerState::playing) return;
  changePlayerState(AudioPlayerState::stop);
  log_.debug("Audio Player Stopped...");
  playerPlayingStateSubject_.publish(false);
}

void AudioPlayerController::terminate() { send(AudioTerminateCommand{}); }

void AudioPlayerController::changePlayerState(AudioPlayerState state) {
  playerState_ = state;
  playerStateChanged_.publish(state);
}

void AudioPlayerController::send(AudioCommand command) {
  if (!current_) return;
  workers_.at(*current_).link->send(std::move(command));
}

void AudioPlayerController::onReply(WorkerId id, const PortAudioResult& result) {
  auto found = workers_.find(id);
  if (found == workers_.end()) return;
  // Handling may close this worker; its link must live until the reply is handled.
  const std::shared_ptr<AudioWorkerLink> keep = found->second.link;
  handleResult(id, result);
}

void AudioPlayerController::handleResult(WorkerId id, const PortAudioResult& result) {
  const std::string& name = result.name();
  const int code = result.code();
  if (result.option() >= 0 || result.subOption() >= 0) {
    log_.debug("Isolate Result:\n    Name: " + name + "\n    Result: " + std::to_string(code) + "\n    Option: " +
               std::to_string(result.option()) + "\n    SubOption: " + std::to_string(result.subOption()));
  } else {
    log_.debug("Isolate Result:\n    Name: " + name + "\n    Result: " + std::to_string(code));
  }
  // A device listing belongs to its own worker and stays valid; anything else from a worker that
  // is no longer current would change the current run.
  if (name == "getDeviceList") {
    handleDeviceList(id, result);
    return;
  }
  if (current_ != id) return;

  const bool success = code == pa::paNoError;
  if (name == "init" && code == PortAudioResult::kLibraryUnavailable) {
    endOnLibraryFailure(id, result.jsonStringOption());
  } else if (name == "init") {
    // The failure shows again in the next command's reply, which winds the run down.
    if (success) {
      log_.info("Audio Player Initialized");
    } else {
      log_.error("Audio Player Initialize Error " + std::to_string(code));
    }
  } else if (name == "setDefaultDevice") {
    if (success) {
      takeLatency(name, result.subOption());
      log_.info("Audio Player set Default Device");
    } else {
      log_.error("Audio Player set Default Device Error : " + std::to_string(code));
      endOnDeviceFailure(id);
    }
  } else if (name == "setDevice") {
    if (!success) {
      log_.error("Audio Player set Device Error : " + std::to_string(code));
      endOnDeviceFailure(id);
    } else if (result.option() != 0) {
      log_.warning(
          "Audio Player set Device Warning :\n    The selected device was not found. Switch to default device...");
    } else {
      takeLatency(name, result.subOption());
      log_.info("Audio Player set Device");
    }
  } else if (name == "start") {
    if (success) {
      playerPlayingStateSubject_.publish(true);
      log_.info("Audio Player Ready");
      changePlayerState(AudioPlayerState::ready);
      // Audio handed over before the stream started plays now; waiting for a later chunk to
      // start the position would leave it at zero for a block that has no later chunk.
      if (const std::optional<int> first = std::exchange(handedOverBeforeStart_, std::nullopt)) {
        beginBlock(*first);
        changePlayerState(AudioPlayerState::playing);
      }
    }
  } else if (name == "write") {
    if (code == pa::paOutputUnderflowed) {
      // PortAudio took the chunk all the same; only the gap before it went unheard.
      log_.info("Audio Player Output Underflowed");
      handleWritten(id, result);
    } else if (success) {
      handleWritten(id, result);
    } else {
      log_.error("Audio Player Playing Error " + std::to_string(code));
      endRun(id);
    }
  } else if (name == "stop") {
    if (success) {
      log_.info("Audio Player Stop");
      playerPlayingStateSubject_.publish(false);
    }
  } else if (name == "terminate") {
    if (success) {
      endRun(id);
    } else if (code == -1) {
      log_.warning("Audio Player Already Terminated So Not Call");
      endRun(id);
    } else {
      // The worker is of no further use; leaving the run open would block all later playback.
      log_.error("Audio Player terminate Error " + std::to_string(code));
      endRun(id);
    }
  } else {
    log_.error("Audio Player Unknown Error " + std::to_string(code));
  }
}

void AudioPlayerController::handleDeviceList(WorkerId id, const PortAudioResult& result) {
  if (result.code() != pa::paNoError) {
    log_.warning("Audio Player Found Not Available Device, Error Code : " + std::to_string(result.code()));
    closeWorker(id);
    return;
  }
  log_.info("Audio Player get Device List");
  std::vector<AudioDeviceInfo> devices;
  try {
    const auto json = BoundedJson::parse(result.jsonStringOption());
    if (!json.is_array()) throw JsonFieldError("the device list is not an array");
    for (const auto& entry : json) devices.push_back(AudioDeviceInfo::fromJson(entry));
  } catch (const std::exception& error) {  // unparsable text or a record of the wrong form
    log_.error("Audio Player unreadable device list: " + std::string(error.what()));
    closeWorker(id);
    return;
  }
  deviceList_.clear();
  for (const AudioDeviceInfo& device : devices) {
    log_.info("Name: " + device.name());
    deviceList_.push_back(device);
  }
  playerDeviceListStateSubject_.publish(deviceList_);
  log_.debug("Default Device Index is " + std::to_string(result.option()));
  auto isDefault = [&result](const AudioDeviceInfo& device) { return device.index() == result.option(); };
  if (auto found = std::find_if(deviceList_.begin(), deviceList_.end(), isDefault); found != deviceList_.end()) {
    defaultDevice_ = *found;
    log_.info("Assigned a default device :\n    Name: " + found->name());
  }
  closeWorker(id);
}

void AudioPlayerController::handleWritten(WorkerId id, const PortAudioResult& result) {
  const int index = result.option();
  const auto block = blockMilliseconds_.find(index);
  const bool hasBlockTotal = index >= 0 && block != blockMilliseconds_.end();
  if (hasBlockTotal) playerDurationSubject_.publish(milliseconds(block->second));
  if (result.subOption() != 1) return;
  stopTimer();
  if (index >= 0) {
    log_.debug("Audio Player Written " + std::to_string(index));
    if (hasBlockTotal) playerPositionSubject_.publish(milliseconds(block->second));
    if (!playList_.empty()) {
      if (index == playList_.back()) {
        log_.info("Audio Player Play End");
        terminate();
        return;
      }
      const auto at = std::find(playList_.begin(), playList_.end(), index);
      if (at != playList_.end()) {
        const int next = *std::next(at);
        const auto written = writtenMilliseconds_.find(next);
        if (written != writtenMilliseconds_.end() && written->second != 0) {
          movedFocus(next);
          playerDurationSubject_.publish(milliseconds(0));
          startTimer(next);
          return;
        }
      }
      changePlayerState(AudioPlayerState::ready);
      return;
    }
  }
  // Without a play list the end is not known in advance: give PortAudio its latency to play out
  // what it has taken, then end this worker's run.
  terminateTimer_->startOneShot(milliseconds(latencyDelayMilliseconds_), [this, id] {
    if (current_ != id) return;
    terminate();
    log_.info("Audio Player Play End");
  });
}

void AudioPlayerController::takeLatency(const std::string& name, int latency) {
  if (latency < 1) {
    log_.error("Audio Player set Device Err :\n    illegal latency value: " + std::to_string(latency));
    latencyDelayMilliseconds_ = 100;
    return;
  }
  if (name == "setDefaultDevice") {
    log_.info("Audio Player set Default Device with Latency " + std::to_string(latency));
  } else {
    log_.info("Audio Player set Device with Latency " + std::to_string(latency));
  }
  latencyDelayMilliseconds_ = latency;
}

void AudioPlayerController::endOnDeviceFailure(WorkerId id) {
  stopTimer();
  closeWorker(id);
  playerPlayingStateSubject_.publish(false);
  changePlayerState(AudioPlayerState::completed);
  if (onDeviceUnavailable_) onDeviceUnavailable_();
}

void AudioPlayerController::endOnLibraryFailure(WorkerId id, const std::string& reason) {
  const std::filesystem::path library = workers_.at(id).library;
  log_.error("Audio Player library unavailable: " + library.string() + "\n    " + reason);
  if (isRunWorker(id)) {
    stopTimer();
    closeWorker(id);
    playerPlayingStateSubject_.publish(false);
    changePlayerState(AudioPlayerState::completed);
  } else {
    closeWorker(id);
  }
  playerLibraryUnavailableSubject_.publish(library, reason);
}

void AudioPlayerController::endRun(WorkerId id) {
  stopTimer();
  closeWorker(id);
  changePlayerState(AudioPlayerState::completed);
  playerPlayingStateSubject_.publish(false);
  log_.info("Audio Player Terminate");
}

void AudioPlayerController::onWorkerEnded(WorkerId id, const WorkerExit& exit) {
  if (exit.reason == WorkerExitReason::closed) return;
  auto found = workers_.find(id);
  if (found == workers_.end()) return;
  const std::shared_ptr<AudioWorkerLink> keep = found->second.link;
  const bool wasRun = current_ == id && !found->second.listing;
  log_.error("Audio Player worker ended without a reply: " +
             (exit.error.empty() ? std::string("(no error)") : exit.error));
  if (wasRun) {
    terminateTimer_->stop();
    endOnDeviceFailure(id);
  } else {
    closeWorker(id);
  }
}

void AudioPlayerController::closeWorker(WorkerId id) {
  auto found = workers_.find(id);
  if (found == workers_.end()) return;
  Worker worker = std::move(found->second);
  workers_.erase(found);
  if (current_ == id) current_.reset();
  worker.replies.reset();
  worker.finished.reset();
  worker.link->close();
}

bool AudioPlayerController::isRunWorker(WorkerId id) const {
  auto found = workers_.find(id);
  return found != workers_.end() && !found->second.listing;
}

void AudioPlayerController::beginBlock(int index) {
  log_.info("Audio Player Play");
  if (index >= 0) {
    movedFocus(index);
    playerDurationSubject_.publish(milliseconds(0));
  }
  startTimer(index);
}

void AudioPlayerController::startTimer(int index) {
  positionStart_ = clock_.now();
  // One timer: starting it again replaces the previous block's ticks.
  positionTimer_->startRepeating(kPositionInterval, [this, index] { onPositionTick(index); });
}

void AudioPlayerController::stopTimer() { positionTimer_->stop(); }

void AudioPlayerController::movedFocus(int index) {
  if (movedFocus_) movedFocus_(index);
}

void AudioPlayerController::onPositionTick(int index) {
  if (index < 0) return;
  const auto found = writtenMilliseconds_.find(index);
  const milliseconds written(found != writtenMilliseconds_.end() ? found->second : 0);
  const milliseconds elapsed = clock_.now() - positionStart_;
  playerPositionSubject_.publish(std::min(elapsed, written));
}

}  // namespace tavrin
