/*
 * Copies the text first and then rejects an embedded NUL, so that get() ends exactly where the
 * text ends.
 */
#include "engine/internal/morvek/native_text.h"

#include "engine/internal/morvek/morvek_error.h"

namespace tavrin {

NativeText::NativeText(std::string_view text) : text_(text) {
  if (text_.find('\0') != std::string::npos) {
    throw MorvekError(MorvekError::Kind::invalidText, "Text for the engine holds a NUL character");
  }
}

}  // namespace tavrin
