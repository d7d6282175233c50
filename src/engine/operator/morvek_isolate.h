#pragma once

#include <functional>
#include <string>

#include "engine/operator/morvek_command.h"
#include "engine/operator/morvek_isolate_result.h"
#include "platform/worker_context.h"

namespace tavrin {

// Commands and result records cross the boundary as typed values, moved.
using MorvekIsolateContext = WorkerContext<MorvekCommand, MorvekIsolateResult>;

// The engine worker: one long-lived thread that owns every engine object and makes every engine
// call. It takes commands strictly one at a time and answers each with exactly one `complete`
// record (a synthesis sends `processing` records with its chunks before it). Interrupts
// ("isInterrupt") are never answered: "cancel" makes the next command answer userCanceled
// without running, "resume" takes that back.
struct MorvekIsolate {
  static constexpr const char* kDebugName = "morvekIsolate";

  // The JSON text of a record, as the log shows it.
  static std::string morvekPayload(const MorvekIsolateResult& record);

  // The command loop; returns when the worker is closed. A command that raises (bad arguments,
  // a binding failure, a command before "init") is answered with internalError and the error's
  // text, so the UI side never waits for a reply that will not come. Thread: the engine worker.
  static void morvekHandler(MorvekIsolateContext& context);
};

}  // namespace tavrin
