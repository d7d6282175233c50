#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/operator/morvek_isolate.h"
#include "engine/operator/morvek_operator.h"
#include "engine/user_data.h"

namespace tavrin::test {

// A stand-in for the engine worker's body that the test steers: it records every message it
// takes (interrupts as "!cancel" / "!resume"), holds a command named in `hold` until the test
// releases it, raises on "die", and answers everything else at once.
class ScriptedWorker {
 public:
  enum class SynthesisEnd { ok, failed, whenCancelled };

  MorvekOperator::Handler handler() {
    auto self = state_;
    return [self](MorvekIsolateContext& context) { run(*self, context); };
  }

  void hold(const std::string& cmd) {
    std::lock_guard lock(state_->mutex);
    state_->held.insert(cmd);
  }
  void release(const std::string& cmd) {
    {
      std::lock_guard lock(state_->mutex);
      state_->held.erase(cmd);
    }
    state_->changed.notify_all();
  }
  void setSynthesisEnd(SynthesisEnd end) {
    std::lock_guard lock(state_->mutex);
    state_->synthesisEnd = end;
  }
  // The next reply to `cmd` carries this code and data instead of ok and {}.
  void answer(const std::string& cmd, ErrorCode code, nlohmann::ordered_json data = nlohmann::ordered_json::object()) {
    std::lock_guard lock(state_->mutex);
    state_->answers[cmd] = {code, std::move(data)};
  }
  // Every command message taken, interrupts left out, in order, as command maps.
  std::vector<nlohmann::ordered_json> commands() const {
    std::lock_guard lock(state_->mutex);
    return state_->commands;
  }
  std::vector<std::string> received() const {
    std::lock_guard lock(state_->mutex);
    return state_->received;
  }
  bool hasReceived(const std::string& cmd) const {
    for (const auto& name : received()) {
      if (name == cmd) return true;
    }
    return false;
  }

 private:
  struct State {
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> received;
    std::set<std::string> held;
    SynthesisEnd synthesisEnd = SynthesisEnd::ok;
    std::vector<nlohmann::ordered_json> commands;
    std::map<std::string, std::pair<ErrorCode, nlohmann::ordered_json>> answers;
  };

  static MorvekIsolateResult record(const std::string& cmd, IsolateProcessEnum type, ErrorCode code,
                                    nlohmann::ordered_json data = nlohmann::ordered_json::object()) {
    return MorvekIsolateResult(cmd, type, "", code, "", std::move(data));
  }

  static void run(State& state, MorvekIsolateContext& context) {
    using namespace std::chrono_literals;
    while (auto message = context.take()) {
      const std::string cmd = MorvekCommandFunc::nameOf(*message);
      const bool interrupt = MorvekCommandFunc::isInterrupt(*message);
      SynthesisEnd synthesisEnd;
      std::optional<std::pair<ErrorCode, nlohmann::ordered_json>> answer;
      {
        std::unique_lock lock(state.mutex);
        state.received.push_back(interrupt ? "!" + cmd : cmd);
        if (interrupt) continue;
        state.commands.push_back(MorvekCommandFunc::toJson(*message));
        if (const auto it = state.answers.find(cmd); it != state.answers.end()) {
          answer = it->second;
          state.answers.erase(it);
        }
        // Waits in slices so that closing the worker also ends a held command.
        while (state.held.contains(cmd) && !context.isClosed()) state.changed.wait_for(lock, 5ms);
        synthesisEnd = state.synthesisEnd;
      }
      if (cmd == "die") throw std::runtime_error("worker broke");
      if (answer) {
        context.send(record(cmd, IsolateProcessEnum::complete, answer->first, answer->second));
        continue;
      }
      if (cmd == "unknownReply") {
        context.send(record("somethingElse", IsolateProcessEnum::complete, ErrorCode::noent));
      } else if (const auto* synthesis = std::get_if<MorvekSynthesisCommand>(&*message)) {
        synthesize(context, *synthesis, synthesisEnd);
      } else {
        context.send(record(cmd, IsolateProcessEnum::complete, ErrorCode::ok));
      }
    }
  }

  static void synthesize(MorvekIsolateContext& context, const MorvekSynthesisCommand& command, SynthesisEnd end) {
    using namespace std::chrono_literals;
    auto* block = reinterpret_cast<UserData*>(static_cast<std::uintptr_t>(command.userDataAddress));
    const std::string id = UserDataFunc::talkerId(*block);
    const char* cmd = "jsonImStrToJsonSynthesizedData";
    for (int i = 0; i < 2; ++i) {
      context.send(MorvekIsolateResult(
          cmd, IsolateProcessEnum::processing, "", ErrorCode::ok, "",
          MorvekSynthesisRecord::chunk(MorvekSynthesisData{id, {1, 2}, {}, {}}, 22050, command.textBlockIndex)));
    }
    ErrorCode code = end == SynthesisEnd::failed ? ErrorCode::internalError : ErrorCode::ok;
    if (end == SynthesisEnd::whenCancelled) {
      while (!UserDataFunc::isCancel(*block) && !context.isClosed()) std::this_thread::sleep_for(1ms);
      code = ErrorCode::userCanceled;
    }
    context.send(MorvekIsolateResult(cmd, IsolateProcessEnum::complete, "finish", code, "",
                                     MorvekSynthesisRecord::unitEnd(id, 1.5, 22050, command.textBlockIndex)));
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace tavrin::test
