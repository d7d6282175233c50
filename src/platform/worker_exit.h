#pragma once

#include <string>

namespace tavrin {

enum class WorkerExitReason {
  closed,         // the owner called close()
  handlerEnded,   // the handler returned
  handlerFailed,  // the handler threw; `error` holds its message
};

// How a worker ended; published once, on the owner's thread.
struct WorkerExit {
  WorkerExitReason reason = WorkerExitReason::closed;
  std::string error;

  bool operator==(const WorkerExit&) const = default;
};

}  // namespace tavrin
