/*
 * Wraps one engine path-set object and passes keys and paths to it as NUL-terminated copies. The
 * copies are locals, so they last until the engine call has returned, and the engine's number
 * comes back as an ErrorCode.
 */
#include "engine/internal/morvek/path_set.h"

#include <utility>

#include "engine/internal/morvek/engine_functions.h"
#include "engine/internal/morvek/native_text.h"
#include "engine/internal/morvek/string_char_pointer.h"

namespace tavrin {

// The engine object is created from the member, not from the moved-out parameter, which relies on
// binding_ being declared before object_.
PathSet::PathSet(std::shared_ptr<MorvekBinding> binding)
    : binding_(std::move(binding)), object_(EngineObject::create<vaxo::PathSet_new, vaxo::PathSet_delete>(*binding_)) {}

ErrorCode PathSet::add(std::string_view key, std::string_view path) {
  const NativeText nativeKey(key);
  const NativeCharPointer nativePath = StringCharPointer::toNativeCharPointer(path);
  return ErrorCodeFunc::getErrorCode(
      binding_->function<vaxo::PathSet_add>()(object_.get(), nativeKey.get(), nativePath.get()));
}

ErrorCode PathSet::remove(std::string_view key) {
  const NativeText nativeKey(key);
  return ErrorCodeFunc::getErrorCode(binding_->function<vaxo::PathSet_remove>()(object_.get(), nativeKey.get()));
}

}  // namespace tavrin
