#pragma once

#include <memory>
#include <string_view>

#include "engine/error_code.h"
#include "engine/internal/morvek/engine_object.h"
#include "engine/internal/morvek/wait.h"
#include "engine/marker_type.h"

namespace tavrin {

// The engine's speaking settings for one synthesis. Filled, handed to the talker with
// Talker::setDefaultConfig and dropped; never read back. Thread: the engine worker only.
class TalkerConfig {
 public:
  // Creates the engine object and sets its kana encoding (0). Throws MorvekError: objectNotCreated
  // for a null object, internalError ("Internal error") when the encoding is refused; the object
  // is released then.
  explicit TalkerConfig(std::shared_ptr<MorvekBinding> binding);

  ErrorCode setVolume(double value);
  // The caller limits the master volume to 0.0 … 8.0.
  ErrorCode setMasterVolume(double value);
  ErrorCode setRate(double value);
  ErrorCode setPitch(double value);
  ErrorCode setEmph(double value);
  ErrorCode setWaitTime(Wait wait, std::int32_t milliseconds);
  // "id:weight," per style, e.g. "A:0.5,B:0.0,"; an empty text is still set.
  ErrorCode setStyleColor(std::string_view styles);
  ErrorCode setMarkerMode(MarkerType type);

  void* getNative() const { return object_.get(); }

 private:
  std::shared_ptr<MorvekBinding> binding_;
  EngineObject object_;
};

}  // namespace tavrin
