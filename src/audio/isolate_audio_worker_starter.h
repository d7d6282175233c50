#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <vector>

#include "audio/audio_worker_starter.h"
#include "audio/port_audio_keeper.h"

namespace tavrin {

class IsolateAudioWorkerLink;

// Starts each audio worker on a thread of its own through the generic worker controller, running
// PortAudioIsolate::portAudioHandler.
//
// PortAudio keeps process-wide state that is not safe to initialise or terminate from two threads
// at once, and a device is free only once the previous stream is closed; so each new worker
// waits, on its own thread, until every worker started before it has wound down. That wait is
// bounded: a worker stuck in a native call would otherwise hold back every later run, so past
// `previousShutdownLimit` the new worker gives up, and its run fails with the reason in the log.
// The UI never waits: closed workers are kept here until their thread has ended and are joined
// later (at the next start, or when the starter goes).
//
// PortAudio stays loaded and initialised between runs (PortAudioKeeper), so a run's worker is
// ready to write long before the first audio arrives; it is let go when the starter goes. UI
// thread only.
class IsolateAudioWorkerStarter : public AudioWorkerStarter {
 public:
  static constexpr std::chrono::milliseconds kPreviousShutdownLimit{5000};

  explicit IsolateAudioWorkerStarter(std::chrono::milliseconds previousShutdownLimit = kPreviousShutdownLimit);
  // Closes every worker still running, waits for their threads, then lets PortAudio go.
  ~IsolateAudioWorkerStarter() override;

  std::shared_ptr<AudioWorkerLink> start() override;

  // Workers started and not yet reaped (their thread may still run); for tests.
  std::size_t keptWorkerCount() const { return workers_.size(); }
  // Whether PortAudio is kept initialised for the next run; for tests.
  bool isKeepingPortAudio() const { return keeper_->isKeeping(); }

 private:
  void reapEnded();

  std::chrono::milliseconds previousShutdownLimit_;
  std::vector<std::shared_ptr<IsolateAudioWorkerLink>> workers_;
  // The ends of the workers whose handler may still run, oldest first.
  std::vector<std::shared_future<void>> unfinished_;
  std::shared_ptr<PortAudioKeeper> keeper_ = std::make_shared<PortAudioKeeper>();
};

}  // namespace tavrin
