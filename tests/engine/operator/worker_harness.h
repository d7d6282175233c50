#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/isolate/isolate_controller.h"
#include "engine/operator/morvek_isolate.h"
#include "engine/operator/morvek_isolate_result.h"
#include "support/core_application.h"

namespace tavrin::test {

// The engine worker started as the operator starts it, with every reply collected in order.
class WorkerHarness {
 public:
  WorkerHarness() {
    CoreApplication::ensure();
    isolate_ = IsolateController<MorvekCommand, MorvekIsolateResult>::spawn(&MorvekIsolate::morvekHandler,
                                                                            MorvekIsolate::kDebugName);
    listener_ = isolate_->replies().listen([this](const MorvekIsolateResult& record) {
      texts.push_back(MorvekIsolate::morvekPayload(record));
      records.push_back(record);
    });
  }

  // Commands are written as their maps and read into the typed form the operator sends.
  void post(const nlohmann::ordered_json& command) { isolate_->add(MorvekCommandFunc::fromJson(command)); }

  // Sends one command and returns every record up to and including the `complete` one.
  std::vector<MorvekIsolateResult> run(const nlohmann::ordered_json& command) {
    const std::size_t start = records.size();
    post(command);
    const bool done = CoreApplication::processUntil([&] {
      for (std::size_t i = start; i < records.size(); ++i) {
        if (records[i].processType() == IsolateProcessEnum::complete) return true;
      }
      return false;
    });
    if (!done) return {};
    return std::vector<MorvekIsolateResult>(records.begin() + static_cast<std::ptrdiff_t>(start), records.end());
  }

  MorvekIsolateResult last(const nlohmann::ordered_json& command) {
    auto all = run(command);
    if (all.empty()) throw std::runtime_error("no reply");
    return all.back();
  }

  // Ends the worker and waits for its thread, so every engine object it owned is released.
  void stop() {
    listener_.reset();
    isolate_.reset();
  }

  std::vector<std::string> texts;
  std::vector<MorvekIsolateResult> records;

 private:
  std::unique_ptr<IsolateController<MorvekCommand, MorvekIsolateResult>> isolate_;
  Subscription listener_;
};

}  // namespace tavrin::test
