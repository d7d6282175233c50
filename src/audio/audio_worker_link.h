#pragma once

#include "audio/audio_command.h"
#include "audio/port_audio_result.h"
#include "platform/signal.h"
#include "platform/worker_exit.h"

namespace tavrin {

// The UI side of one running audio worker. Replies and the end of
// the worker are published on the UI thread. After `close` nothing more is published and
// commands are dropped; the command in progress still finishes on the worker. UI thread only.
class AudioWorkerLink {
 public:
  virtual ~AudioWorkerLink() = default;

  virtual void send(AudioCommand command) = 0;
  virtual Signal<PortAudioResult>& replies() = 0;
  // Published once when the worker ends: with reason `closed` from `close`, otherwise when its
  // handler failed or returned on its own.
  virtual Signal<WorkerExit>& finished() = 0;
  virtual void close() = 0;
  virtual bool isClosed() const = 0;
};

}  // namespace tavrin
