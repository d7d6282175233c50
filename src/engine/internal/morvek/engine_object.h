#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/internal/morvek/dynamic_library.h"
#include "engine/internal/morvek/morvek_binding.h"
#include "engine/internal/morvek/morvek_error.h"

namespace tavrin {

// Sole owner of one engine object: runs the engine's delete function for its type exactly once,
// when the owner is destroyed. Move-only; a moved-from owner releases nothing.
class EngineObject {
 public:
  using DeleteFunction = void (*)(void*);

  // Calls the type's constructor function. The delete function is looked up before the object is
  // made, so an object that could not be released is never created. A null result throws
  // MorvekError (objectNotCreated).
  template <typename NewF, typename DeleteF, typename... Args>
  static EngineObject create(MorvekBinding& binding, Args... args) {
    DeleteFunction release = binding.function<DeleteF>();
    auto newFunction = binding.function<NewF>();
    std::shared_ptr<DynamicLibrary> library = binding.library();
    void* object = newFunction(args...);
    if (!object) {
      throw MorvekError(MorvekError::Kind::objectNotCreated, std::string(NewF::name) + " returned no object");
    }
    return EngineObject(object, release, std::move(library));
  }

  EngineObject(EngineObject&& other) noexcept;
  EngineObject& operator=(EngineObject&& other) noexcept;
  EngineObject(const EngineObject&) = delete;
  EngineObject& operator=(const EngineObject&) = delete;
  ~EngineObject();

  // The engine's handle, lent to calls that need it; the owner keeps it.
  void* get() const { return object_; }

 private:
  EngineObject(void* object, DeleteFunction release, std::shared_ptr<DynamicLibrary> library);
  void reset() noexcept;

  void* object_ = nullptr;
  DeleteFunction release_ = nullptr;
  // Keeps the delete function's code mapped until it has run.
  std::shared_ptr<DynamicLibrary> library_;
};

}  // namespace tavrin
