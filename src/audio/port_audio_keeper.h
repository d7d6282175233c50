#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

namespace tavrin {

class PortAudioLibrary;

// Keeps PortAudio loaded and initialised between playback runs. Loading the library and
// initialising it (which probes every host API and device) costs tens of milliseconds, and each
// run's worker would otherwise pay it before its first write. A run's worker borrows the kept
// library; its own Pa_Initialize and Pa_Terminate then only count up and down. The keeper holds
// one initialisation of its own, taken after a run's first successful "init" and let go when the
// device list must be fresh (a listing, or a run that restarts PortAudio to find its device
// again, which then takes a new one), after a device or stream failure, when another library is
// asked for, and when the audio workers go.
//
// Used by one audio worker at a time (the starter runs them one after another) and, once every
// worker has ended, by the thread that releases it; the lock only guards against misuse.
class PortAudioKeeper {
 public:
  PortAudioKeeper();
  // Releases what is kept; no worker may be running.
  ~PortAudioKeeper();
  PortAudioKeeper(const PortAudioKeeper&) = delete;
  PortAudioKeeper& operator=(const PortAudioKeeper&) = delete;

  // The kept library when it was opened from `path`; null otherwise.
  std::shared_ptr<PortAudioLibrary> library(const std::filesystem::path& path) const;
  // Takes an initialisation of its own on `library` (opened from `path`), unless it holds one on it
  // already; another library kept is released first. Nothing is kept when Pa_Initialize fails.
  void keep(const std::filesystem::path& path, std::shared_ptr<PortAudioLibrary> library);
  // Balances its initialisation with a Pa_Terminate and lets the library go.
  void release();
  bool isKeeping() const;

 private:
  void releaseLocked();

  mutable std::mutex mutex_;
  std::filesystem::path path_;
  std::shared_ptr<PortAudioLibrary> library_;
};

}  // namespace tavrin
