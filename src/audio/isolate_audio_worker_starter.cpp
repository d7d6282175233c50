#include "audio/isolate_audio_worker_starter.h"

#include <algorithm>
#include <atomic>

#include "audio/internal/isolate_audio_worker_link.h"
#include "audio/port_audio_isolate.h"

namespace tavrin {

namespace {

// Marks the worker's end once the handler has wound PortAudio down, even when it threw.
class EndMark {
 public:
  EndMark(std::shared_ptr<std::promise<void>> ended, std::shared_ptr<std::atomic<bool>> done)
      : ended_(std::move(ended)), done_(std::move(done)) {}
  ~EndMark() {
    done_->store(true);
    ended_->set_value();
  }
  EndMark(const EndMark&) = delete;
  EndMark& operator=(const EndMark&) = delete;

 private:
  std::shared_ptr<std::promise<void>> ended_;
  std::shared_ptr<std::atomic<bool>> done_;
};

}  // namespace

IsolateAudioWorkerStarter::IsolateAudioWorkerStarter() = default;

IsolateAudioWorkerStarter::~IsolateAudioWorkerStarter() {
  for (auto& worker : workers_) worker->close();
  workers_.clear();
}

std::shared_ptr<AudioWorkerLink> IsolateAudioWorkerStarter::start() {
  reapEnded();
  auto ended = std::make_shared<std::promise<void>>();
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::shared_future<void> previous = std::exchange(lastWorkerEnded_, ended->get_future().share());
  std::function<void(const PortAudioPayload&, PortAudioContext&)> handler =
      [previous, ended, done](const PortAudioPayload& payload, PortAudioContext& context) {
        EndMark mark(ended, done);
        if (previous.valid()) previous.wait();
        PortAudioIsolate::portAudioHandler(payload, context);
      };
  auto controller = IsolateAudioWorkerLink::Controller::spawn<PortAudioPayload>(
      std::move(handler), PortAudioPayload(&PortAudioIsolate::portAudioPayload), PortAudioIsolate::kDebugName);
  auto link = std::make_shared<IsolateAudioWorkerLink>(std::move(controller), done);
  workers_.push_back(link);
  return link;
}

void IsolateAudioWorkerStarter::reapEnded() {
  std::erase_if(workers_, [](const std::shared_ptr<IsolateAudioWorkerLink>& worker) { return worker->hasEnded(); });
}

}  // namespace tavrin
