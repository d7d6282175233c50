#include "audio/internal/port_audio_library.h"

#include <dlfcn.h>

#include <string>

#include "core/files/shared_library.h"

namespace tavrin {

namespace {

template <typename Fn>
void bind(void* handle, const char* name, Fn& target) {
  void* symbol = dlsym(handle, name);
  if (symbol == nullptr) {
    throw PortAudioLibraryError(std::string("PortAudio function not found: ") + name);
  }
  target = reinterpret_cast<Fn>(symbol);
}

}  // namespace

PortAudioLibrary::PortAudioLibrary(const std::filesystem::path& path) {
  // dlopen would search the library path for a bare name; only the given file may be opened.
  if (path.empty() || !std::filesystem::is_regular_file(path)) {
    throw PortAudioLibraryError("PortAudio library not found: " + path.string());
  }
  handle_ = SharedLibraryFunc::open(path, RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* reason = dlerror();
    throw PortAudioLibraryError("Cannot open the PortAudio library " + path.string() + ": " +
                                (reason != nullptr ? reason : "unknown error"));
  }
  try {
    bind(handle_, "Pa_Initialize", initialize);
    bind(handle_, "Pa_Terminate", terminate);
    bind(handle_, "Pa_GetDeviceCount", getDeviceCount);
    bind(handle_, "Pa_GetDefaultOutputDevice", getDefaultOutputDevice);
    bind(handle_, "Pa_GetDeviceInfo", getDeviceInfo);
    bind(handle_, "Pa_GetHostApiInfo", getHostApiInfo);
    bind(handle_, "Pa_OpenStream", openStream);
    bind(handle_, "Pa_CloseStream", closeStream);
    bind(handle_, "Pa_StartStream", startStream);
    bind(handle_, "Pa_WriteStream", writeStream);
    bind(handle_, "Pa_StopStream", stopStream);
    bind(handle_, "Pa_IsStreamActive", isStreamActive);
    bind(handle_, "Pa_IsStreamStopped", isStreamStopped);
  } catch (...) {
    dlclose(handle_);
    throw;
  }
}

PortAudioLibrary::~PortAudioLibrary() { dlclose(handle_); }

}  // namespace tavrin
