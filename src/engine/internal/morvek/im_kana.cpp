#include "engine/internal/morvek/im_kana.h"

#include <utility>

#include "engine/internal/morvek/engine_functions.h"
#include "engine/internal/morvek/native_text.h"
#include "engine/internal/morvek/string_char_pointer.h"

namespace tavrin {

ImKana::ImKana(std::shared_ptr<MorvekBinding> binding)
    : binding_(std::move(binding)),
      object_(EngineObject::create<vaxo::TtsImKana_new, vaxo::TtsImKana_delete>(*binding_)) {}

ImKana::ImKana(std::shared_ptr<MorvekBinding> binding, EngineObject object)
    : binding_(std::move(binding)), object_(std::move(object)) {}

ImKana ImKana::fromJson(std::shared_ptr<MorvekBinding> binding, std::string_view json) {
  const NativeText text(json);
  auto object = EngineObject::create<vaxo::TtsImKana_newFromJson, vaxo::TtsImKana_delete>(*binding, text.get());
  return ImKana(std::move(binding), std::move(object));
}

std::string ImKana::getJson() const {
  return StringCharPointer::fromNative(binding_->function<vaxo::TtsImKana_getJson>()(object_.get()));
}

}  // namespace tavrin
