#include "fake_port_audio.h"

#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <sstream>

namespace {

struct DeviceInfo {
  int structVersion;
  const char* name;
  int hostApi;
  int maxInputChannels;
  int maxOutputChannels;
  double defaultLowInputLatency;
  double defaultLowOutputLatency;
  double defaultHighInputLatency;
  double defaultHighOutputLatency;
  double defaultSampleRate;
};

struct HostApiInfo {
  int structVersion;
  int type;
  const char* name;
  int deviceCount;
  int defaultInputDevice;
  int defaultOutputDevice;
};

struct StreamParameters {
  int device;
  int channelCount;
  unsigned long sampleFormat;
  double suggestedLatency;
  void* hostApiSpecificStreamInfo;
};

struct State {
  std::mutex mutex;
  std::condition_variable released;
  std::vector<fake_port_audio::Device> devices;
  std::vector<DeviceInfo> infos;
  HostApiInfo hostApi{1, 8, "ALSA", 0, -1, -1};
  int defaultOutput = -1;
  std::map<std::string, int> results;
  std::vector<std::string> calls;
  std::vector<unsigned char> written;
  int initializations = 0;
  int openStreams = 0;
  bool holdWrites = false;
  int waitingWrites = 0;
  int session = 0;  // counts the times PortAudio was initialised from nothing
  int staleOpenDevice = -1;
  int staleOpenCode = 0;
  int staleOpenSession = -1;
  int staleStartCode = 0;
  int staleStartSession = -1;
  int streamTokens[64] = {};
  int nextToken = 0;

  int result(const std::string& function) {
    auto found = results.find(function);
    return found == results.end() ? 0 : found->second;
  }
  void rebuildInfos() {
    infos.clear();
    for (const auto& device : devices) {
      infos.push_back(DeviceInfo{2, device.name.c_str(), device.hostApi, 0, device.maxOutputChannels, 0.0,
                                 device.defaultLowOutputLatency, 0.0, device.defaultHighOutputLatency,
                                 device.defaultSampleRate});
    }
    hostApi.deviceCount = static_cast<int>(devices.size());
  }
};

State& state() {
  static State instance;
  return instance;
}

int simpleCall(const char* name) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.calls.emplace_back(name);
  return s.result(name);
}

}  // namespace

namespace fake_port_audio {

void reset() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.devices.clear();
  s.infos.clear();
  s.defaultOutput = -1;
  s.results.clear();
  s.calls.clear();
  s.written.clear();
  s.initializations = 0;
  s.openStreams = 0;
  s.holdWrites = false;
  s.waitingWrites = 0;
  s.staleOpenDevice = -1;
  s.staleOpenSession = -1;
  s.staleStartSession = -1;
  s.released.notify_all();
}

void addDevice(const Device& device) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.devices.push_back(device);
  s.rebuildInfos();
}

void setDefaultOutputDevice(int index) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.defaultOutput = index;
}

void setResult(const std::string& function, int code) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.results[function] = code;
}

std::vector<std::string> calls() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return s.calls;
}

std::vector<unsigned char> written() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return s.written;
}

int initializations() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return s.initializations;
}

int openStreams() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return s.openStreams;
}

void failOpenUntilRestart(int device, int code) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.staleOpenDevice = device;
  s.staleOpenCode = code;
  s.staleOpenSession = s.session;
}

void failStartUntilRestart(int code) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.staleStartCode = code;
  s.staleStartSession = s.session;
}

void holdWrites(bool hold) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.holdWrites = hold;
  s.released.notify_all();
}

int waitingWrites() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return s.waitingWrites;
}

}  // namespace fake_port_audio

extern "C" {

__attribute__((visibility("default"))) int Pa_Initialize() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.calls.emplace_back("Pa_Initialize");
  const int result = s.result("Pa_Initialize");
  if (result == 0 && s.initializations++ == 0) ++s.session;
  return result;
}

__attribute__((visibility("default"))) int Pa_Terminate() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.calls.emplace_back("Pa_Terminate");
  if (s.initializations == 0) return -10000;  // paNotInitialized
  --s.initializations;
  // The last terminate closes what is still open, as PortAudio does.
  if (s.initializations == 0) s.openStreams = 0;
  return s.result("Pa_Terminate");
}

__attribute__((visibility("default"))) int Pa_GetDeviceCount() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.calls.emplace_back("Pa_GetDeviceCount");
  if (s.initializations == 0) return -10000;
  const int scripted = s.result("Pa_GetDeviceCount");
  return scripted < 0 ? scripted : static_cast<int>(s.devices.size());
}

__attribute__((visibility("default"))) int Pa_GetDefaultOutputDevice() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.calls.emplace_back("Pa_GetDefaultOutputDevice");
  return s.defaultOutput;
}

__attribute__((visibility("default"))) const DeviceInfo* Pa_GetDeviceInfo(int device) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.calls.emplace_back("Pa_GetDeviceInfo " + std::to_string(device));
  if (device < 0 || device >= static_cast<int>(s.infos.size())) return nullptr;
  return &s.infos[static_cast<std::size_t>(device)];
}

__attribute__((visibility("default"))) const HostApiInfo* Pa_GetHostApiInfo(int hostApi) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.calls.emplace_back("Pa_GetHostApiInfo " + std::to_string(hostApi));
  return hostApi == 0 ? &s.hostApi : nullptr;
}

__attribute__((visibility("default"))) int Pa_OpenStream(void** stream, const StreamParameters* input,
                                                         const StreamParameters* output, double sampleRate,
                                                         unsigned long framesPerBuffer, unsigned long flags,
                                                         void* callback, void* userData) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  std::ostringstream line;
  line << "Pa_OpenStream device=" << output->device << " channels=" << output->channelCount
       << " format=" << output->sampleFormat << " latency=" << output->suggestedLatency << " rate=" << sampleRate
       << " frames=" << framesPerBuffer << " flags=" << flags << " input=" << (input ? "yes" : "none")
       << " callback=" << (callback ? "yes" : "none")
       << " hostInfo=" << (output->hostApiSpecificStreamInfo ? "yes" : "none")
       << " userData=" << (userData ? "yes" : "none");
  s.calls.push_back(line.str());
  if (s.initializations == 0) return -10000;
  const int device = output->device;
  if (device < 0 || device >= static_cast<int>(s.devices.size())) return -9996;  // paInvalidDevice
  if (device == s.staleOpenDevice && s.session == s.staleOpenSession) return s.staleOpenCode;
  const int result = s.devices[static_cast<std::size_t>(device)].openResult;
  if (result != 0) return result;
  *stream = &s.streamTokens[s.nextToken++ % 64];
  ++s.openStreams;
  return 0;
}

__attribute__((visibility("default"))) int Pa_CloseStream(void* stream) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.calls.emplace_back("Pa_CloseStream");
  if (stream == nullptr) return -9988;  // paBadStreamPtr
  if (s.openStreams > 0) --s.openStreams;
  return s.result("Pa_CloseStream");
}

__attribute__((visibility("default"))) int Pa_StartStream(void* stream) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.calls.emplace_back("Pa_StartStream");
  if (stream == nullptr) return -9988;
  if (s.session == s.staleStartSession) return s.staleStartCode;
  return s.result("Pa_StartStream");
}

__attribute__((visibility("default"))) int Pa_StopStream(void*) { return simpleCall("Pa_StopStream"); }
__attribute__((visibility("default"))) int Pa_IsStreamActive(void*) { return simpleCall("Pa_IsStreamActive"); }
__attribute__((visibility("default"))) int Pa_IsStreamStopped(void*) { return simpleCall("Pa_IsStreamStopped"); }

__attribute__((visibility("default"))) int Pa_WriteStream(void* stream, const void* buffer, unsigned long frames) {
  State& s = state();
  std::unique_lock lock(s.mutex);
  s.calls.push_back("Pa_WriteStream frames=" + std::to_string(frames));
  if (stream == nullptr) return -9988;
  ++s.waitingWrites;
  s.released.wait(lock, [&s] { return !s.holdWrites; });
  --s.waitingWrites;
  const auto* bytes = static_cast<const unsigned char*>(buffer);
  s.written.insert(s.written.end(), bytes, bytes + frames * 2);
  s.calls.emplace_back("Pa_WriteStream done");
  return s.result("Pa_WriteStream");
}

}  // extern "C"
