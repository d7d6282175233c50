#include "audio/internal/port_audio_worker.h"

#include <cmath>
#include <variant>

#include <nlohmann/json.hpp>

#include "audio/audio_device_info.h"
#include "audio/internal/overloaded.h"
#include "audio/internal/port_audio_library.h"
#include "audio/internal/port_audio_stream.h"
#include "audio/port_audio_keeper.h"

namespace tavrin {

namespace {

PortAudioResult refused(const std::string& name) { return PortAudioResult(name, -1, -1, -1); }

}  // namespace

PortAudioWorker::PortAudioWorker(std::shared_ptr<PortAudioKeeper> keeper) : keeper_(std::move(keeper)) {}

PortAudioWorker::~PortAudioWorker() { windDown(); }

PortAudioResult PortAudioWorker::handle(const AudioCommand& command) {
  return std::visit(Overloaded{
                        [this](const AudioInitCommand& init) { return this->init(init); },
                        [this](const AudioGetDeviceListCommand&) { return getDeviceList(); },
                        [this](const AudioSetDefaultDeviceCommand& set) { return setDefaultDevice(set); },
                        [this](const AudioSetDeviceCommand& set) { return setDevice(set); },
                        [this](const AudioStartCommand&) { return start(); },
                        [this](const AudioWriteCommand& write) { return this->write(write); },
                        [this](const AudioStopCommand&) {
                          return streamQuery("stop", library_ ? library_->stopStream : nullptr, false);
                        },
                        [this](const AudioIsActiveCommand&) {
                          return streamQuery("isActive", library_ ? library_->isStreamActive : nullptr, true);
                        },
                        [this](const AudioIsStoppedCommand&) {
                          return streamQuery("isStopped", library_ ? library_->isStreamStopped : nullptr, true);
                        },
                        [this](const AudioTerminateCommand&) { return terminate(); },
                        [](const AudioUnknownCommand&) { return refused("unknown"); },
                    },
                    command);
}

void PortAudioWorker::windDown() {
  releaseAllPointers();
  while (openInitializations_ > 0) callTerminate();
}

PortAudioResult PortAudioWorker::init(const AudioInitCommand& command) {
  // The library stays loaded for the worker's life: PortAudio may hold state in it until the
  // last Pa_Terminate, so a second "init" naming another library is refused rather than answered
  // by the library already loaded.
  if (library_ && command.libraryPath != libraryPath_) {
    return PortAudioResult("init", -1, -1, -1,
                           "PortAudio is already loaded from " + libraryPath_.string() + "; " + command.libraryPath +
                               " cannot replace it in the same worker.");
  }
  if (!library_) {
    libraryPath_ = command.libraryPath;
    if (keeper_) library_ = keeper_->library(libraryPath_);
    initializationKept_ = library_ != nullptr;
  }
  if (!library_) {
    if (keeper_) keeper_->release();
    // Told apart from a device that cannot be opened, so the user's saved device is not blamed.
    try {
      library_ = std::make_shared<PortAudioLibrary>(libraryPath_);
    } catch (const PortAudioLibraryError& error) {
      return PortAudioResult("init", PortAudioResult::kLibraryUnavailable, -1, -1, error.what());
    }
  }
  const pa::PaError result = library_->initialize();
  if (result == pa::paNoError) {
    ++openInitializations_;
    if (keeper_) keeper_->keep(libraryPath_, library_);
  }
  return PortAudioResult("init", result);
}

PortAudioResult PortAudioWorker::getDeviceList() {
  PortAudioLibrary& pa = library();
  restartIfKept();
  const int count = pa.getDeviceCount();
  if (count < 0) {
    shutDown();
    return PortAudioResult("getDeviceList", count);
  }
  const int defaultDevice = pa.getDefaultOutputDevice();
  if (defaultDevice < 0) {
    shutDown();
    return PortAudioResult("getDeviceList", defaultDevice);
  }
  nlohmann::ordered_json devices = nlohmann::ordered_json::array();
  for (int index = 0; index < count; ++index) {
    const pa::PaDeviceInfo* info = pa.getDeviceInfo(index);
    if (info == nullptr) continue;
    if (!setupStreamParametersPtr(index, LatencyMode::low, 0)) continue;
    setupStream();
    // Listed only when a stream of our format really opens on it.
    const pa::PaError opened = openStream();
    if (info->maxOutputChannels >= 1 && opened == pa::paNoError) {
      const pa::PaHostApiInfo* hostApi = pa.getHostApiInfo(info->hostApi);
      if (hostApi != nullptr) {
        devices.push_back(AudioDeviceInfo(index, info->name != nullptr ? info->name : "", info->maxOutputChannels,
                                          info->defaultSampleRate, hostApi->name != nullptr ? hostApi->name : "")
                              .toJson());
      }
    }
    releaseAllPointers();  // closes the stream it opened
  }
  callTerminate();
  terminated_ = true;
  // Device names come from the system; invalid UTF-8 is replaced rather than ending the worker.
  return PortAudioResult("getDeviceList", pa::paNoError, defaultDevice, -1,
                         devices.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

PortAudioResult PortAudioWorker::setDefaultDevice(const AudioSetDefaultDeviceCommand& command) {
  if (terminated_) return refused("setDefaultDevice");
  return openWithOneRestart(command);
}

PortAudioResult PortAudioWorker::setDevice(const AudioSetDeviceCommand& command) {
  if (terminated_) return refused("setDevice");
  return openWithOneRestart(command);
}

PortAudioResult PortAudioWorker::openWithOneRestart(const DeviceCommand& command) {
  lastDevice_ = command;
  OpenAttempt attempt = openDevice(command);
  // A device plugged in (or back in) since PortAudio started is unknown to it, and one that was
  // pulled out and put back may not open on the old handle: PortAudio must look at the devices
  // again. A device chosen by index and name that now names another is looked for again too,
  // but only when the devices were read by an earlier run.
  const bool retry = attempt.result.code() != pa::paNoError ||
                     (attempt.result.name() == "setDevice" && attempt.result.option() == 1 && initializationKept_);
  if (retry && restartPortAudio()) attempt = openDevice(command);
  if (attempt.failure == OpenFailure::shutsDown) shutDown();
  return attempt.result;
}

PortAudioWorker::OpenAttempt PortAudioWorker::openDevice(const DeviceCommand& command) {
  return std::visit([this](const auto& set) { return open(set); }, command);
}

PortAudioWorker::OpenAttempt PortAudioWorker::open(const AudioSetDefaultDeviceCommand& command) {
  const std::string name = "setDefaultDevice";
  PortAudioLibrary& pa = library();
  setupStream();
  const int device = pa.getDefaultOutputDevice();
  if (device < 0) return {PortAudioResult(name, device, device, -1), OpenFailure::shutsDown};
  if (!setupStreamParametersPtr(device, command.latencyMode, command.latencyMilliseconds)) {
    return {refused(name), OpenFailure::keepsPortAudio};
  }
  const pa::PaError result = openStream();
  const OpenFailure failure = result != pa::paNoError ? OpenFailure::shutsDown : OpenFailure::none;
  if (failure != OpenFailure::none) releaseAllPointers();  // the latency is then -1
  return {PortAudioResult(name, result, device, streamLatencyMilliseconds()), failure};
}

PortAudioWorker::OpenAttempt PortAudioWorker::open(const AudioSetDeviceCommand& command) {
  const std::string name = "setDevice";
  const int index = command.index;
  PortAudioLibrary& pa = library();
  if (index < 0) return {PortAudioResult(name, index, -1, -1), OpenFailure::shutsDown};
  const pa::PaDeviceInfo* info = pa.getDeviceInfo(index);
  if (info == nullptr) return {refused(name), OpenFailure::keepsPortAudio};
  const std::string& wantedName = command.name;
  // The index of a saved device may now belong to another device; then play on the default one.
  const bool sameDevice = info->name != nullptr && wantedName == info->name;
  const int device = sameDevice ? index : pa.getDefaultOutputDevice();
  const int substituted = sameDevice ? 0 : 1;
  if (!setupStreamParametersPtr(device, command.latencyMode, command.latencyMilliseconds)) {
    return {PortAudioResult(name, -1, substituted, -1), OpenFailure::keepsPortAudio};
  }
  setupStream();
  const pa::PaError result = openStream();
  const OpenFailure failure = result != pa::paNoError ? OpenFailure::shutsDown : OpenFailure::none;
  if (failure != OpenFailure::none) releaseAllPointers();  // the latency is then -1
  return {PortAudioResult(name, result, substituted, streamLatencyMilliseconds()), failure};
}

PortAudioResult PortAudioWorker::start() {
  if (terminated_ || !stream_) return refused("start");
  pa::PaError result = library_->startStream(stream_->get());
  // A device that went away and came back since PortAudio started may refuse its old stream; once,
  // PortAudio looks at the devices again and the stream is opened and started anew.
  if (result != pa::paNoError && lastDevice_ && restartPortAudio()) {
    const OpenAttempt reopened = openDevice(*lastDevice_);
    if (reopened.result.code() == pa::paNoError) result = library_->startStream(stream_->get());
  }
  if (result != pa::paNoError) shutDown();
  return PortAudioResult("start", result);
}

PortAudioResult PortAudioWorker::write(const AudioWriteCommand& command) {
  const int lastChunk = command.isEnd ? 1 : 0;
  if (terminated_ || !stream_) return PortAudioResult("write", -1, command.index, lastChunk);
  // Blocks until PortAudio has taken every frame.
  const auto frames = static_cast<unsigned long>(command.samples.size());
  const pa::PaError result = library_->writeStream(stream_->get(), command.samples.data(), frames);
  if (result == pa::paOutputUnderflowed) {
    widenLatencyAfterUnderflow();
  } else if (result != pa::paNoError) {
    shutDown();
  }
  return PortAudioResult("write", result, command.index, lastChunk);
}

void PortAudioWorker::widenLatencyAfterUnderflow() {
  // A device's low latency leaves a few milliseconds of audio in hand: on a busy machine this
  // thread is not scheduled again in time, and every gap is heard. Once a stream of the low
  // latency has run dry, it is played out, then opened again with the device's high latency, so
  // that the rest of the run does not keep breaking up. Nothing taken is lost.
  if (latencyWidened_ || !lastDevice_ || !streamParameters_) return;
  const LatencyMode mode = std::visit([](const auto& set) { return set.latencyMode; }, *lastDevice_);
  if (mode != LatencyMode::low) return;
  latencyWidened_ = true;
  const pa::PaStreamParameters low = *streamParameters_;
  const pa::PaDeviceInfo* info = library_->getDeviceInfo(low.device);
  if (info == nullptr || info->defaultHighOutputLatency <= low.suggestedLatency) return;
  if (library_->stopStream(stream_->get()) != pa::paNoError) {
    shutDown();
    return;
  }
  for (const double latency : {info->defaultHighOutputLatency, low.suggestedLatency}) {
    pa::PaStreamParameters parameters = low;
    parameters.suggestedLatency = latency;
    streamParameters_ = parameters;
    setupStream();  // closes the stopped stream first, which frees the device
    if (openStream() == pa::paNoError && library_->startStream(stream_->get()) == pa::paNoError) return;
  }
  shutDown();
}

PortAudioResult PortAudioWorker::streamQuery(const std::string& name, pa::PaStreamFn call, bool negativeFails) {
  if (!stream_) return refused(name);
  const pa::PaError result = call(stream_->get());
  if (negativeFails ? result < 0 : result != pa::paNoError) shutDown();
  return PortAudioResult(name, result);
}

PortAudioResult PortAudioWorker::terminate() {
  releaseAllPointers();
  if (terminated_) return refused("terminate");
  library();
  const pa::PaError result = callTerminate();
  terminated_ = true;
  return PortAudioResult("terminate", result);
}

std::optional<pa::PaStreamParameters> PortAudioWorker::setupStreamParametersPtr(int device, LatencyMode latencyMode,
                                                                                int latencyMilliseconds) {
  if (latencyMode == LatencyMode::any &&
      (latencyMilliseconds < kMinLatencyMilliseconds || latencyMilliseconds > kMaxLatencyMilliseconds)) {
    throw AudioWorkerError("Exception occurred in portAudioHandler.setupStreamParametersPtr: latency is invalid.: " +
                           std::to_string(latencyMilliseconds));
  }
  const pa::PaDeviceInfo* info = library().getDeviceInfo(device);
  if (info == nullptr) return std::nullopt;
  pa::PaStreamParameters parameters{};
  parameters.device = device;
  parameters.channelCount = 1;
  parameters.sampleFormat = pa::paInt16;
  if (latencyMode == LatencyMode::low) {
    parameters.suggestedLatency = info->defaultLowOutputLatency;
  } else if (latencyMode == LatencyMode::high) {
    parameters.suggestedLatency = info->defaultHighOutputLatency;
  } else {
    parameters.suggestedLatency = latencyMilliseconds / 1000.0;
  }
  parameters.hostApiSpecificStreamInfo = nullptr;
  streamParameters_ = parameters;
  return parameters;
}

void PortAudioWorker::setupStream() { stream_ = std::make_unique<PortAudioStream>(library()); }

pa::PaError PortAudioWorker::openStream() {
  return library_->openStream(stream_->cell(), nullptr, &*streamParameters_, kSampleRate, 0, 0, nullptr, nullptr);
}

void PortAudioWorker::releaseAllPointers() {
  streamParameters_.reset();
  // Unlike a bare release, closing here keeps a replaced stream from holding the device.
  stream_.reset();
}

void PortAudioWorker::shutDown() {
  releaseAllPointers();
  // The next run must find the devices as they are now, not as they were when PortAudio started.
  if (keeper_) keeper_->release();
  callTerminate();
  terminated_ = true;
}

void PortAudioWorker::restartIfKept() {
  if (!keeper_ || !keeper_->isKeeping()) return;
  keeper_->release();
  const int initializations = openInitializations_;
  while (openInitializations_ > 0) callTerminate();
  for (int i = 0; i < initializations; ++i) {
    if (library_->initialize() == pa::paNoError) ++openInitializations_;
  }
}

bool PortAudioWorker::restartPortAudio() {
  releaseAllPointers();
  // PortAudio reads the devices only when its last initialisation has been balanced: the kept one
  // goes too.
  if (keeper_) keeper_->release();
  while (openInitializations_ > 0) callTerminate();
  initializationKept_ = false;
  if (library_->initialize() != pa::paNoError) return false;
  ++openInitializations_;
  if (keeper_) keeper_->keep(libraryPath_, library_);
  return true;
}

pa::PaError PortAudioWorker::callTerminate() {
  const pa::PaError result = library_->terminate();
  if (openInitializations_ > 0) --openInitializations_;
  return result;
}

int PortAudioWorker::streamLatencyMilliseconds() const {
  if (!streamParameters_) return -1;
  // Rounded to the microsecond first, so that 0.007 s gives 7 ms and not 8.
  const double microseconds = std::round(streamParameters_->suggestedLatency * 1e6);
  return static_cast<int>(std::ceil(microseconds / 1000.0));
}

PortAudioLibrary& PortAudioWorker::library() {
  if (!library_) {
    throw AudioWorkerError("Exception occurred in portAudioHandler: PortAudio is not loaded; \"init\" has not run.");
  }
  return *library_;
}

}  // namespace tavrin
