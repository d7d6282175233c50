#include "engine/internal/morvek/callback_sink.h"

#include <utility>

#include "engine/internal/morvek/engine_functions.h"

namespace tavrin {

CallbackSink::CallbackSink(std::unique_ptr<SinkContext> context, EngineObject object)
    : context_(std::move(context)), object_(std::move(object)) {}

CallbackSink CallbackSink::createSink(std::shared_ptr<MorvekBinding> binding, OutEventHandler& handler,
                                      UserData* userData, OutEventHandlerMode mode, OutEventCallback callback) {
  handler.setCallback(std::move(callback));
  const vaxo::EventFunction entry =
      mode == OutEventHandlerMode::stream ? &OutEventHandler::sequentialEntry : &OutEventHandler::bulkEntry;
  std::unique_ptr<SinkContext> context(new SinkContext{&handler, userData, {}});
  // The engine gets the sink's context as its user data and hands it back with every event; the
  // request's UserData block is reached through it.
  auto object = EngineObject::create<vaxo::TtsCallbackSink_new, vaxo::TtsCallbackSink_delete>(
      *binding, entry, static_cast<void*>(context.get()));
  return CallbackSink(std::move(context), std::move(object));
}

}  // namespace tavrin
