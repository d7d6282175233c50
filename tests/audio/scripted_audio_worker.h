#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/audio_worker_starter.h"
#include "audio/port_audio_result.h"

namespace tavrin::test {

// An audio worker the test answers by hand: it records the commands and publishes the replies
// the test gives, as the real worker's link does on the UI thread.
class ScriptedAudioWorker : public AudioWorkerLink {
 public:
  void send(AudioCommand command) override {
    if (!closed) commands.push_back(std::move(command));
  }
  Signal<PortAudioResult>& replies() override { return replies_; }
  Signal<WorkerExit>& finished() override { return finished_; }
  void close() override {
    if (closed) return;
    closed = true;
    finished_.publish(WorkerExit{WorkerExitReason::closed, {}});
  }
  bool isClosed() const override { return closed; }

  // Replies are published even after close, to show that the controller ignores them.
  void reply(const PortAudioResult& result) { replies_.publish(result); }
  void fail(const std::string& error) { finished_.publish(WorkerExit{WorkerExitReason::handlerFailed, error}); }

  std::vector<std::string> commandNames() const {
    std::vector<std::string> names;
    for (const auto& command : commands) names.emplace_back(AudioCommandFunc::name(command));
    return names;
  }
  // The text form of each command, as the log shows it.
  std::vector<std::vector<std::string>> commandTexts() const {
    std::vector<std::vector<std::string>> texts;
    for (const auto& command : commands) texts.push_back(AudioCommandFunc::toTextForm(command));
    return texts;
  }

  std::vector<AudioCommand> commands;
  bool closed = false;

 private:
  Signal<PortAudioResult> replies_;
  Signal<WorkerExit> finished_;
};

class ScriptedAudioWorkerStarter : public AudioWorkerStarter {
 public:
  explicit ScriptedAudioWorkerStarter(std::vector<std::shared_ptr<ScriptedAudioWorker>>& started) : started_(started) {}
  std::shared_ptr<AudioWorkerLink> start() override {
    started_.push_back(std::make_shared<ScriptedAudioWorker>());
    return started_.back();
  }

 private:
  std::vector<std::shared_ptr<ScriptedAudioWorker>>& started_;
};

}  // namespace tavrin::test
