#pragma once

#include <string>
#include <vector>

// A scripted stand-in for PortAudio, built as a shared library that exports the same Pa_
// functions; the audio worker opens it by path. Tests link it too and drive it through this
// control interface: the worker's dlopen finds the already loaded copy, so both share one state.
// Thread-safe: the worker calls in from its own thread.
namespace fake_port_audio {

struct Device {
  std::string name;
  int maxOutputChannels = 2;
  double defaultLowOutputLatency = 0.0116;
  double defaultHighOutputLatency = 0.0464;
  double defaultSampleRate = 48000.0;
  int openResult = 0;  // what Pa_OpenStream answers for this device
  int hostApi = 0;     // 0 is "ALSA"; any other index has no host API information
};

// Forgets devices, results, calls and written bytes; no device, default device -1.
void reset();
void addDevice(const Device& device);
void setDefaultOutputDevice(int index);
// The result a function gives from now on: "Pa_Initialize", "Pa_Terminate", "Pa_GetDeviceCount"
// (a negative count), "Pa_StartStream", "Pa_WriteStream", "Pa_StopStream", "Pa_IsStreamActive",
// "Pa_IsStreamStopped", "Pa_CloseStream".
void setResult(const std::string& function, int code);

// Every call so far, one line each ("Pa_OpenStream device=1 channels=1 format=8 latency=0.0116
// rate=48000 frames=0 flags=0"...).
std::vector<std::string> calls();
// Bytes taken by Pa_WriteStream, in order.
std::vector<unsigned char> written();
// Pa_Initialize calls not yet balanced by Pa_Terminate, and streams opened and not closed.
int initializations();
int openStreams();

// Until PortAudio has been terminated for good (every Pa_Initialize balanced) and initialised
// again, Pa_OpenStream on `device` answers `code`, as for a device unplugged and plugged in again
// since PortAudio read the devices.
void failOpenUntilRestart(int device, int code);
// The same for Pa_StartStream on any stream.
void failStartUntilRestart(int code);

// While held, Pa_WriteStream blocks until released; `waitingWrites` tells how many are blocked.
void holdWrites(bool hold);
int waitingWrites();

}  // namespace fake_port_audio
