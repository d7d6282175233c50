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
    isolate_ = IsolateController<MorvekCommand, std::string>::spawn<MorvekPayload>(
        &MorvekIsolate::morvekHandler, &MorvekIsolate::morvekPayload, MorvekIsolate::kDebugName);
    listener_ = isolate_->replies().listen([this](const std::string& text) {
      texts.push_back(text);
      records.push_back(MorvekIsolateResult::fromJsonText(text));
    });
  }

  void post(MorvekCommand command) { isolate_->add(std::move(command)); }

  // Sends one command and returns every record up to and including the `complete` one.
  std::vector<MorvekIsolateResult> run(MorvekCommand command) {
    const std::size_t start = records.size();
    post(std::move(command));
    const bool done = CoreApplication::processUntil([&] {
      for (std::size_t i = start; i < records.size(); ++i) {
        if (records[i].processType() == IsolateProcessEnum::complete) return true;
      }
      return false;
    });
    if (!done) return {};
    return std::vector<MorvekIsolateResult>(records.begin() + static_cast<std::ptrdiff_t>(start), records.end());
  }

  MorvekIsolateResult last(MorvekCommand command) {
    auto all = run(std::move(command));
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
  std::unique_ptr<IsolateController<MorvekCommand, std::string>> isolate_;
  Subscription listener_;
};

}  // namespace tavrin::test
