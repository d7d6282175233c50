/*
 * Executes audio commands against PortAudio and answers each with a result. A playback run goes
 * through init, then setDefaultDevice or setDevice, which open a stream, then start, write and
 * stop, and finally terminate. The library, the stream and its parameters live on between
 * commands, and openInitializations_ counts the initialisations still to be balanced. PortAudio
 * failures come back as result codes, while malformed commands throw AudioWorkerError. Once
 * terminated_ is set, the device, start and write commands are refused.
 */
#include "audio/port_audio_worker.h"

#include <QByteArray>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "audio/audio_device_info.h"
#include "audio/internal/port_audio_library.h"
#include "audio/internal/port_audio_stream.h"

namespace tavrin {

namespace {

// Position 0 is the command's name. The command must not be empty, because the message reads
// front(); handle checks this before any argument is fetched.
const std::string& argument(const AudioCommand& command, std::size_t position) {
  if (position >= command.size()) {
    throw AudioWorkerError("Exception occurred in portAudioHandler: argument " + std::to_string(position) + " of " +
                           command.front() + " is missing.");
  }
  return command[position];
}

// A decimal integer, optionally signed, and nothing else.
int parseDecimal(const std::string& text) {
  std::string_view digits = text;
  // from_chars accepts a minus sign but no plus, so a leading plus is taken off first.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Comparing the end pointer rejects trailing text: "12a" yields 12 but stops before the "a". A
  // number too large for an int sets the error instead.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    throw AudioWorkerError("Exception occurred in portAudioHandler: not a decimal integer: " + text);
  }
  return value;
}

PortAudioResult refused(const std::string& name) { return PortAudioResult(name, -1, -1, -1); }

}  // namespace

PortAudioWorker::PortAudioWorker() = default;

PortAudioWorker::~PortAudioWorker() { windDown(); }

PortAudioResult PortAudioWorker::handle(const AudioCommand& command) {
  if (command.empty()) throw AudioWorkerError("Exception occurred in portAudioHandler: empty command.");
  const std::string& name = command.front();
  if (name == "init") return init(command);
  if (name == "getDeviceList") return getDeviceList();
  if (name == "setDefaultDevice") return setDefaultDevice(command);
  if (name == "setDevice") return setDevice(command);
  if (name == "start") return start();
  if (name == "write") return write(command);
  // These commands may come before init, so library_ is tested before a function pointer is read
  // from it. The null passed in that case is not called, since without a library there is no
  // stream and streamQuery refuses first.
  if (name == "stop") return streamQuery(name, library_ ? library_->stopStream : nullptr, false);
  if (name == "isActive") return streamQuery(name, library_ ? library_->isStreamActive : nullptr, true);
  if (name == "isStopped") return streamQuery(name, library_ ? library_->isStreamStopped : nullptr, true);
  if (name == "terminate") return terminate();
  return refused("unknown");
}

// The stream goes first, because it must be closed while PortAudio is still initialised. Then each
// initialisation still open gets its own terminate.
void PortAudioWorker::windDown() {
  releaseAllPointers();
  while (openInitializations_ > 0) callTerminate();
}

PortAudioResult PortAudioWorker::init(const AudioCommand& command) {
  libraryPath_ = argument(command, 1);
  // The library stays loaded for the worker's life: PortAudio may hold state in it until the
  // last Pa_Terminate, so a second "init" keeps the library it already has.
  if (!library_) {
    // Told apart from a device that cannot be opened, so the user's saved device is not blamed.
    try {
      library_ = std::make_unique<PortAudioLibrary>(libraryPath_);
    } catch (const PortAudioLibraryError& error) {
      // The failed load leaves library_ null, so a later "init" tries again.
      return PortAudioResult("init", PortAudioResult::kLibraryUnavailable, -1, -1, error.what());
    }
  }
  const pa::PaError result = library_->initialize();
  // Only successes are counted, because a failed Pa_Initialize must not be balanced. Two
  // successful "init" commands make the count 2, and windDown then terminates twice.
  if (result == pa::paNoError) ++openInitializations_;
  return PortAudioResult("init", result);
}

// Finds the usable output devices by opening a stream on each in turn, and answers with the
// default device's index in option and the list as JSON text. It ends by terminating PortAudio, so
// this worker refuses to open a device for playback afterwards.
PortAudioResult PortAudioWorker::getDeviceList() {
  PortAudioLibrary& pa = library();
  const int count = pa.getDeviceCount();
  // A negative count is a PortAudio error code and is passed on as the result.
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
    // The latency of 0 is not checked or used in "low" mode. A device that gives no parameters is
    // skipped, not treated as an error.
    if (!setupStreamParametersPtr(index, "low", 0)) continue;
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

PortAudioResult PortAudioWorker::setDefaultDevice(const AudioCommand& command) {
  const std::string name = "setDefaultDevice";
  if (terminated_) return refused(name);
  PortAudioLibrary& pa = library();
  setupStream();
  const int device = pa.getDefaultOutputDevice();
  if (device < 0) {
    shutDown();
    return PortAudioResult(name, device, device, -1);
  }
  const std::string& mode = argument(command, 1);
  // The latency argument is read only in "any" mode, so "low" and "high" commands may leave it
  // out.
  const int latency = mode == "any" ? parseDecimal(argument(command, 2)) : 0;
  if (!setupStreamParametersPtr(device, mode, latency)) return refused(name);
  const pa::PaError result = openStream();
  // shutDown also clears the stream parameters, so after a failed opening the latency in the
  // answer is -1.
  if (result != pa::paNoError) shutDown();
  return PortAudioResult(name, result, device, streamLatencyMilliseconds());
}

PortAudioResult PortAudioWorker::setDevice(const AudioCommand& command) {
  const std::string name = "setDevice";
  if (terminated_) return refused(name);
  const int index = parseDecimal(argument(command, 1));
  PortAudioLibrary& pa = library();
  // A negative index, such as -1, comes back as the code itself and shuts PortAudio down.
  if (index < 0) {
    shutDown();
    return PortAudioResult(name, index, -1, -1);
  }
  const pa::PaDeviceInfo* info = pa.getDeviceInfo(index);
  if (info == nullptr) return refused(name);
  const std::string& wantedName = argument(command, 2);
  // The index of a saved device may now belong to another device; then play on the default one.
  const bool sameDevice = info->name != nullptr && wantedName == info->name;
  const int device = sameDevice ? index : pa.getDefaultOutputDevice();
  // Sent back as option: 0 when the saved device was found under its index, 1 when the default
  // device was taken instead.
  const int substituted = sameDevice ? 0 : 1;
  const std::string& mode = argument(command, 3);
  const int latency = mode == "any" ? parseDecimal(argument(command, 4)) : 0;
  // Without a default device the index is negative here. PortAudio has no info for it, so the
  // setup fails and nothing is opened.
  if (!setupStreamParametersPtr(device, mode, latency)) return PortAudioResult(name, -1, substituted, -1);
  setupStream();
  const pa::PaError result = openStream();
  if (result != pa::paNoError) shutDown();
  return PortAudioResult(name, result, substituted, streamLatencyMilliseconds());
}

PortAudioResult PortAudioWorker::start() {
  // A stream is only ever made through library(), so a stream that exists proves that library_ is
  // loaded.
  if (terminated_ || !stream_) return refused("start");
  const pa::PaError result = library_->startStream(stream_->get());
  if (result != pa::paNoError) shutDown();
  return PortAudioResult("start", result);
}

PortAudioResult PortAudioWorker::write(const AudioCommand& command) {
  // Index and last-chunk flag are read before any refusal, so that a refused write still tells
  // which slice it answers.
  const int index = parseDecimal(argument(command, 2));
  const int lastChunk = argument(command, 3) == "true" ? 1 : 0;
  if (terminated_) return PortAudioResult("write", -1, index, lastChunk);
  const QByteArray text = QByteArray::fromStdString(argument(command, 1));
  // Decoding stops at the first bad character. Skipping it, as Qt does by default, would shift the
  // samples after it.
  const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) throw AudioWorkerError("Exception occurred in portAudioHandler: invalid base64 in write.");
  if (!stream_) return PortAudioResult("write", -1, index, lastChunk);
  const QByteArray& pcm = *decoded;
  // Blocks until PortAudio has taken every frame; a final odd byte is no whole frame.
  const unsigned long frames = static_cast<unsigned long>(pcm.size()) / 2;
  const pa::PaError result = library_->writeStream(stream_->get(), pcm.constData(), frames);
  // An underflow reports a gap before this write, but the new frames were taken, so the stream
  // stays open. The code still goes back to the caller.
  if (result != pa::paNoError && result != pa::paOutputUnderflowed) shutDown();
  return PortAudioResult("write", result, index, lastChunk);
}

// Shared by "stop" and the two state queries. The queries answer 1 for yes and 0 for no, so with
// negativeFails only values below zero count as errors; for "stop", every code other than
// paNoError does. A failure shuts PortAudio down.
PortAudioResult PortAudioWorker::streamQuery(const std::string& name, pa::PaStreamFn call, bool negativeFails) {
  if (!stream_) return refused(name);
  const pa::PaError result = call(stream_->get());
  if (negativeFails ? result < 0 : result != pa::paNoError) shutDown();
  return PortAudioResult(name, result);
}

PortAudioResult PortAudioWorker::terminate() {
  releaseAllPointers();
  if (terminated_) return refused("terminate");
  // Called only for its check: it throws when no library was loaded, before callTerminate would
  // use the null pointer.
  library();
  const pa::PaError result = callTerminate();
  terminated_ = true;
  return PortAudioResult("terminate", result);
}

// Stores the parameters in streamParameters_ for openStream; the callers use the returned copy
// only to see whether it worked. A bad mode or latency throws, while a device without info gives
// nullopt and leaves earlier parameters as they were.
std::optional<pa::PaStreamParameters> PortAudioWorker::setupStreamParametersPtr(int device,
                                                                                const std::string& latencyMode,
                                                                                int latencyMilliseconds) {
  if (latencyMode != "low" && latencyMode != "high" && latencyMode != "any") {
    throw AudioWorkerError(
        "Exception occurred in portAudioHandler.setupStreamParametersPtr: latencyMode is invalid.: " + latencyMode);
  }
  if (latencyMode == "any" &&
      (latencyMilliseconds < kMinLatencyMilliseconds || latencyMilliseconds > kMaxLatencyMilliseconds)) {
    throw AudioWorkerError("Exception occurred in portAudioHandler.setupStreamParametersPtr: latency is invalid.: " +
                           std::to_string(latencyMilliseconds));
  }
  const pa::PaDeviceInfo* info = library().getDeviceInfo(device);
  if (info == nullptr) return std::nullopt;
  pa::PaStreamParameters parameters{};
  parameters.device = device;
  // One channel of 16-bit samples makes a frame two bytes, which write relies on when it halves
  // the byte count.
  parameters.channelCount = 1;
  parameters.sampleFormat = pa::paInt16;
  if (latencyMode == "low") {
    parameters.suggestedLatency = info->defaultLowOutputLatency;
  } else if (latencyMode == "high") {
    parameters.suggestedLatency = info->defaultHighOutputLatency;
  } else {
    // PortAudio takes the latency in seconds, so 250 milliseconds become 0.25.
    parameters.suggestedLatency = latencyMilliseconds / 1000.0;
  }
  parameters.hostApiSpecificStreamInfo = nullptr;
  streamParameters_ = parameters;
  return parameters;
}

// Replacing the old stream destroys and so closes it, which frees its device before openStream
// runs.
void PortAudioWorker::setupStream() { stream_ = std::make_unique<PortAudioStream>(library()); }

// Needs setupStream and a successful setupStreamParametersPtr first, as it dereferences what both
// leave behind. The null input parameters make the stream output only, 0 frames per buffer leaves
// the size to PortAudio, and the null callback selects the blocking mode that writeStream needs.
pa::PaError PortAudioWorker::openStream() {
  return library_->openStream(stream_->cell(), nullptr, &*streamParameters_, kSampleRate, 0, 0, nullptr, nullptr);
}

void PortAudioWorker::releaseAllPointers() {
  streamParameters_.reset();
  // Unlike a bare release, closing here keeps a replaced stream from holding the device.
  stream_.reset();
}

// Ends the session after an error. It balances one initialisation; others still open are left to
// windDown.
void PortAudioWorker::shutDown() {
  releaseAllPointers();
  callTerminate();
  terminated_ = true;
}

// The count goes down even when terminate fails, so that windDown's loop comes to an end. The
// library must be loaded.
pa::PaError PortAudioWorker::callTerminate() {
  const pa::PaError result = library_->terminate();
  if (openInitializations_ > 0) --openInitializations_;
  return result;
}

// Gives the latency that was asked for, not one measured on the stream. Part of a millisecond
// counts as a whole one: 0.0101 s is 10100 microseconds and gives 11.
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
