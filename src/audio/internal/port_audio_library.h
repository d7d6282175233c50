#pragma once

#include <filesystem>
#include <stdexcept>

#include "audio/internal/port_audio_api.h"

namespace tavrin {

class PortAudioLibraryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// PortAudio, opened by path and bound by name. Owns the dlopen handle; every stream must be
// closed and PortAudio terminated before this object goes. Used on one worker thread.
class PortAudioLibrary {
 public:
  // Throws PortAudioLibraryError when the file cannot be opened or lacks one of the functions.
  explicit PortAudioLibrary(const std::filesystem::path& path);
  ~PortAudioLibrary();
  PortAudioLibrary(const PortAudioLibrary&) = delete;
  PortAudioLibrary& operator=(const PortAudioLibrary&) = delete;

  pa::PaInitializeFn initialize = nullptr;
  pa::PaTerminateFn terminate = nullptr;
  pa::PaGetDeviceCountFn getDeviceCount = nullptr;
  pa::PaGetDefaultOutputDeviceFn getDefaultOutputDevice = nullptr;
  pa::PaGetDeviceInfoFn getDeviceInfo = nullptr;
  pa::PaGetHostApiInfoFn getHostApiInfo = nullptr;
  pa::PaOpenStreamFn openStream = nullptr;
  pa::PaStreamFn closeStream = nullptr;
  pa::PaStreamFn startStream = nullptr;
  pa::PaWriteStreamFn writeStream = nullptr;
  pa::PaStreamFn stopStream = nullptr;
  pa::PaStreamFn isStreamActive = nullptr;
  pa::PaStreamFn isStreamStopped = nullptr;

 private:
  void* handle_ = nullptr;
};

}  // namespace tavrin
