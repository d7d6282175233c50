#pragma once

#include <future>
#include <memory>
#include <vector>

#include "audio/audio_worker_starter.h"

namespace tavrin {

class IsolateAudioWorkerLink;

// Starts each audio worker on a thread of its own through the generic worker controller, running
// PortAudioIsolate::portAudioHandler.
//
// PortAudio keeps process-wide state that is not safe to initialise or terminate from two threads
// at once, and a device is free only once the previous stream is closed; so each new worker
// waits, on its own thread, until the worker started before it has wound down. The UI never
// waits: closed workers are kept here until their thread has ended and are joined later (at the
// next start, or when the starter goes). UI thread only.
class IsolateAudioWorkerStarter : public AudioWorkerStarter {
 public:
  IsolateAudioWorkerStarter();
  // Closes every worker still running and waits for their threads.
  ~IsolateAudioWorkerStarter() override;

  std::shared_ptr<AudioWorkerLink> start() override;

  // Workers started and not yet reaped (their thread may still run); for tests.
  std::size_t keptWorkerCount() const { return workers_.size(); }

 private:
  void reapEnded();

  std::vector<std::shared_ptr<IsolateAudioWorkerLink>> workers_;
  std::shared_future<void> lastWorkerEnded_;
};

}  // namespace tavrin
