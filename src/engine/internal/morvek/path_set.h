#pragma once

#include <memory>
#include <string_view>

#include "engine/error_code.h"
#include "engine/internal/morvek/engine_object.h"

namespace tavrin {

// Keys that the engine resolves to files during speech (external audio items). The engine owns
// the entries. Thread: the engine worker only.
class PathSet {
 public:
  // Throws MorvekError (objectNotCreated) for a null object.
  explicit PathSet(std::shared_ptr<MorvekBinding> binding);

  // The engine's code unchanged (a key added twice, a key absent: whatever the engine says).
  ErrorCode add(std::string_view key, std::string_view path);
  ErrorCode remove(std::string_view key);

  void* getNative() const { return object_.get(); }

 private:
  std::shared_ptr<MorvekBinding> binding_;
  EngineObject object_;
};

}  // namespace tavrin
