/*
 * Holds one PortAudio initialisation of its own, with the mutex keeping path_ and library_ in
 * step.
 */
#include "audio/port_audio_keeper.h"

#include "audio/internal/port_audio_library.h"

namespace tavrin {

PortAudioKeeper::PortAudioKeeper() = default;

PortAudioKeeper::~PortAudioKeeper() { release(); }

std::shared_ptr<PortAudioLibrary> PortAudioKeeper::library(const std::filesystem::path& path) const {
  const std::lock_guard lock(mutex_);
  return library_ && path == path_ ? library_ : nullptr;
}

void PortAudioKeeper::keep(const std::filesystem::path& path, std::shared_ptr<PortAudioLibrary> library) {
  const std::lock_guard lock(mutex_);
  // Keeping the same library twice must not initialise it again, since releasing it calls
  // terminate only once.
  if (library_ == library) return;
  releaseLocked();
  if (!library || library->initialize() != pa::paNoError) return;
  path_ = path;
  library_ = std::move(library);
}

void PortAudioKeeper::release() {
  const std::lock_guard lock(mutex_);
  releaseLocked();
}

bool PortAudioKeeper::isKeeping() const {
  const std::lock_guard lock(mutex_);
  return library_ != nullptr;
}

// The caller must hold mutex_, which cannot be locked twice by one thread. Terminate comes before
// the reset because the call goes through the library.
void PortAudioKeeper::releaseLocked() {
  if (!library_) return;
  library_->terminate();
  library_.reset();
  path_.clear();
}

}  // namespace tavrin
