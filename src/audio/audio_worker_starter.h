#pragma once

#include <memory>

#include "audio/audio_worker_link.h"

namespace tavrin {

// Starts audio workers for the player controller; tests pass a scripted one. UI thread only.
class AudioWorkerStarter {
 public:
  virtual ~AudioWorkerStarter() = default;

  // A new worker, ready for commands at once. Dropping the link never waits for the worker.
  virtual std::shared_ptr<AudioWorkerLink> start() = 0;
};

}  // namespace tavrin
