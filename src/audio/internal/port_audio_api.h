#pragma once

namespace tavrin::pa {

// The parts of PortAudio's C interface (v19) that the audio worker uses, declared here because the
// library is opened by path at run time and never linked. Layouts follow the library's ABI.

using PaError = int;
using PaDeviceIndex = int;
using PaHostApiIndex = int;
using PaTime = double;  // seconds
using PaSampleFormat = unsigned long;
using PaStreamFlags = unsigned long;
using PaStream = void;

inline constexpr PaError paNoError = 0;
inline constexpr PaError paOutputUnderflowed = -9980;
inline constexpr PaSampleFormat paInt16 = 0x00000008;

struct PaDeviceInfo {
  int structVersion;
  const char* name;
  PaHostApiIndex hostApi;
  int maxInputChannels;
  int maxOutputChannels;
  PaTime defaultLowInputLatency;
  PaTime defaultLowOutputLatency;
  PaTime defaultHighInputLatency;
  PaTime defaultHighOutputLatency;
  double defaultSampleRate;
};

struct PaHostApiInfo {
  int structVersion;
  int type;  // PaHostApiTypeId
  const char* name;
  int deviceCount;
  PaDeviceIndex defaultInputDevice;
  PaDeviceIndex defaultOutputDevice;
};

struct PaStreamParameters {
  PaDeviceIndex device;
  int channelCount;
  PaSampleFormat sampleFormat;
  PaTime suggestedLatency;
  void* hostApiSpecificStreamInfo;
};

extern "C" {
using PaInitializeFn = PaError (*)();
using PaTerminateFn = PaError (*)();
using PaGetDeviceCountFn = PaDeviceIndex (*)();
using PaGetDefaultOutputDeviceFn = PaDeviceIndex (*)();
using PaGetDeviceInfoFn = const PaDeviceInfo* (*)(PaDeviceIndex device);
using PaGetHostApiInfoFn = const PaHostApiInfo* (*)(PaHostApiIndex hostApi);
// The callback parameter is always null here (blocking stream), so it is declared as void*.
using PaOpenStreamFn = PaError (*)(PaStream** stream, const PaStreamParameters* inputParameters,
                                   const PaStreamParameters* outputParameters, double sampleRate,
                                   unsigned long framesPerBuffer, PaStreamFlags streamFlags, void* streamCallback,
                                   void* userData);
using PaStreamFn = PaError (*)(PaStream* stream);
using PaWriteStreamFn = PaError (*)(PaStream* stream, const void* buffer, unsigned long frames);
}

}  // namespace tavrin::pa
