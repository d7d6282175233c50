#include "engine/internal/morvek/engine_object.h"

namespace tavrin {

EngineObject::EngineObject(void* object, DeleteFunction release, std::shared_ptr<DynamicLibrary> library)
    : object_(object), release_(release), library_(std::move(library)) {}

EngineObject::EngineObject(EngineObject&& other) noexcept
    : object_(std::exchange(other.object_, nullptr)),
      release_(std::exchange(other.release_, nullptr)),
      library_(std::move(other.library_)) {}

EngineObject& EngineObject::operator=(EngineObject&& other) noexcept {
  if (this != &other) {
    reset();
    object_ = std::exchange(other.object_, nullptr);
    release_ = std::exchange(other.release_, nullptr);
    library_ = std::move(other.library_);
  }
  return *this;
}

EngineObject::~EngineObject() { reset(); }

void EngineObject::reset() noexcept {
  if (object_ && release_) release_(object_);
  object_ = nullptr;
  release_ = nullptr;
  library_.reset();
}

}  // namespace tavrin
