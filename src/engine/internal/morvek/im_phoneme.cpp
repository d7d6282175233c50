#include "engine/internal/morvek/im_phoneme.h"

#include <utility>

#include "engine/internal/morvek/engine_functions.h"
#include "engine/internal/morvek/string_char_pointer.h"

namespace tavrin {

ImPhoneme::ImPhoneme(std::shared_ptr<MorvekBinding> binding)
    : binding_(std::move(binding)),
      object_(EngineObject::create<vaxo::TtsImPhoneme_new, vaxo::TtsImPhoneme_delete>(*binding_)) {}

std::string ImPhoneme::getJson() const {
  return StringCharPointer::fromNative(binding_->function<vaxo::TtsImPhoneme_getJson>()(object_.get()));
}

}  // namespace tavrin
