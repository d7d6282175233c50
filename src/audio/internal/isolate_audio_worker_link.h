#pragma once

#include <atomic>
#include <memory>

#include "audio/audio_worker_link.h"
#include "engine/isolate/isolate_controller.h"

namespace tavrin {

// One audio worker on its own thread. Destroying it closes the worker and waits for its thread,
// so the starter keeps it until `hasEnded`. UI thread only.
class IsolateAudioWorkerLink : public AudioWorkerLink {
 public:
  using Controller = IsolateController<AudioCommand, PortAudioResult>;

  IsolateAudioWorkerLink(std::unique_ptr<Controller> controller, std::shared_ptr<const std::atomic<bool>> threadDone)
      : controller_(std::move(controller)), threadDone_(std::move(threadDone)) {}

  void send(AudioCommand command) override { controller_->add(std::move(command)); }
  Signal<PortAudioResult>& replies() override { return controller_->replies(); }
  Signal<WorkerExit>& finished() override { return controller_->finished(); }
  void close() override { controller_->close(); }
  bool isClosed() const override { return controller_->isClosed(); }

  // The handler has returned and the UI side has seen the end: joining the thread is immediate
  // and no delivery is pending.
  bool hasEnded() const { return threadDone_->load() && controller_->isClosed(); }

 private:
  std::unique_ptr<Controller> controller_;
  std::shared_ptr<const std::atomic<bool>> threadDone_;
};

}  // namespace tavrin
