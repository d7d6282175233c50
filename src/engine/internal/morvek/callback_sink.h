#pragma once

#include <memory>

#include "engine/internal/morvek/engine_object.h"
#include "engine/internal/morvek/out_event.h"
#include "engine/internal/morvek/out_event_handler.h"
#include "engine/user_data.h"

namespace tavrin {

// The engine's event sink for one synthesis (or one phoneme conversion). Set on the talker, it
// must stay alive until the talk call that uses it has returned; dropping it, or releaseBuffers(),
// frees a buffer loan that a stopped synthesis left out. Movable: the address the engine holds
// (the sink's context) does not move. Thread: the engine worker only.
class CallbackSink {
 public:
  // Makes a sink bound to the handler of `mode` and stores `callback` (empty allowed) as the
  // worker's current callback. `handler` and `userData` must outlive the sink. Throws MorvekError
  // (objectNotCreated) for a null sink.
  static CallbackSink createSink(std::shared_ptr<MorvekBinding> binding, OutEventHandler& handler, UserData* userData,
                                 OutEventHandlerMode mode, OutEventCallback callback = {});

  void* getNative() const { return object_.get(); }

  // Frees buffers the engine did not give back; call once the talk call has returned.
  void releaseBuffers() { context_->buffers.release(); }
  bool hasOutstandingBuffers() const { return context_->buffers.outstanding(); }

 private:
  CallbackSink(std::unique_ptr<SinkContext> context, EngineObject object);

  // Declared before the engine object so that the engine's sink is deleted first, then the loan.
  std::unique_ptr<SinkContext> context_;
  EngineObject object_;
};

}  // namespace tavrin
