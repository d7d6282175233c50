#pragma once

#include <QString>

#include "controls/text_editing_controller.h"

namespace tavrin {

// Conversions of typed text. They work on UTF-16 code units one at a time, so characters outside
// the basic plane pass through unchanged.
namespace TextController {

// Hiragana U+3041..U+3096 to katakana U+30A1..U+30F6.
QString toKatakana(const QString& text);

// Half-width katakana, their voiced pairs and the half-width marks to full-width forms.
QString toFullWidthKatakana(const QString& text);

// U+0021..U+007E to the full-width forms U+FF01..U+FF5E; the space stays.
QString toFullWidthAlphabet(const QString& text);

// A lone surrogate, which has no UTF-8 form, becomes U+FFFD; all other text is unchanged.
QString replaceUnicodeCharacters(const QString& text);

// Turns CR LF into LF before the caret (the start of the selection) and leaves the caret behind
// the same character; the text after the caret is left as it is.
void replaceCRLFToLF(TextEditingController& controller);

// Selects the whole text.
void selectAll(TextEditingController& controller);

}  // namespace TextController

}  // namespace tavrin
