#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/morvek/user_data.h"
#include "engine/operator/morvek_isolate.h"
#include "engine/operator/morvek_operator.h"

namespace tavrin::test {

// A stand-in for the engine worker's body that the test steers: it records every message it
// takes (interrupts as "!cancel" / "!resume"), holds a command named in `hold` until the test
// releases it, raises on "die", and answers everything else at once.
class ScriptedWorker {
 public:
  enum class SynthesisEnd { ok, failed, whenCancelled };

  MorvekOperator::Handler handler() {
    auto self = state_;
    return [self](const MorvekPayload& payload, MorvekIsolateContext& context) { run(*self, payload, context); };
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
  // Every command message taken, interrupts left out, in order.
  std::vector<MorvekCommand> commands() const {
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
    std::vector<MorvekCommand> commands;
    std::map<std::string, std::pair<ErrorCode, nlohmann::ordered_json>> answers;
  };

  static MorvekIsolateResult record(const std::string& cmd, IsolateProcessEnum type, ErrorCode code,
                                    nlohmann::ordered_json data = nlohmann::ordered_json::object()) {
    return MorvekIsolateResult(cmd, type, "", code, "", std::move(data));
  }

  static void run(State& state, const MorvekPayload& payload, MorvekIsolateContext& context) {
    using namespace std::chrono_literals;
    while (auto message = context.take()) {
      const std::string cmd = message->value("cmd", "");
      const bool interrupt = message->contains("isInterrupt");
      SynthesisEnd synthesisEnd;
      std::optional<std::pair<ErrorCode, nlohmann::ordered_json>> answer;
      {
        std::unique_lock lock(state.mutex);
        state.received.push_back(interrupt ? "!" + cmd : cmd);
        if (interrupt) continue;
        state.commands.push_back(*message);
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
        context.send(payload(record(cmd, IsolateProcessEnum::complete, answer->first, answer->second)));
        continue;
      }
      if (cmd == "unknownReply") {
        context.send(payload(record("somethingElse", IsolateProcessEnum::complete, ErrorCode::noent)));
      } else if (cmd == "jsonImStrToJsonSynthesizedData") {
        synthesize(payload, context, *message, synthesisEnd);
      } else {
        context.send(payload(record(cmd, IsolateProcessEnum::complete, ErrorCode::ok)));
      }
    }
  }

  static void synthesize(const MorvekPayload& payload, MorvekIsolateContext& context, const MorvekCommand& command,
                         SynthesisEnd end) {
    using namespace std::chrono_literals;
    auto* block = reinterpret_cast<UserData*>(static_cast<std::uintptr_t>(command.at("userDataAddress").get<std::int64_t>()));
    const nlohmann::ordered_json chunk{{"talkerId", UserDataFunc::talkerId(*block)}, {"audioRawData", {1, 2}}};
    const auto index = command.at("textBlockIndex");
    for (int i = 0; i < 2; ++i) {
      context.send(payload(record("jsonImStrToJsonSynthesizedData", IsolateProcessEnum::processing, ErrorCode::ok,
                                  {{"synthesisData", chunk}, {"sampleRate", 22050}, {"textBlockIndex", index}})));
    }
    ErrorCode code = end == SynthesisEnd::failed ? ErrorCode::internalError : ErrorCode::ok;
    if (end == SynthesisEnd::whenCancelled) {
      while (!UserDataFunc::isCancel(*block) && !context.isClosed()) std::this_thread::sleep_for(1ms);
      code = ErrorCode::userCanceled;
    }
    context.send(payload(record("jsonImStrToJsonSynthesizedData", IsolateProcessEnum::complete, code,
                                {{"isUnitEnd", 1},
                                 {"unitTotalMsec", 1.5},
                                 {"synthesisData", {{"talkerId", UserDataFunc::talkerId(*block)}}},
                                 {"sampleRate", 22050},
                                 {"textBlockIndex", index}})));
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace tavrin::test
