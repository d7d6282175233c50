#pragma once

#include <optional>

#include "text_blocks/key_press.h"

namespace tavrin {

// The editor's own key bindings of a block's text field, in their fixed order.
enum class IntentType { ctrlEnter, ctrlBackSpace, ctrlDelete, ctrlA, ctrlY, ctrlZ, tab, shiftTab, f5, shiftF5 };

// The key map of the text field. This system uses the Ctrl map everywhere: Ctrl+Enter,
// Ctrl+Backspace, Ctrl+Delete, Ctrl+A, Ctrl+Y, Ctrl+Z, Tab and Shift+Tab. F5 and Shift+F5 are not in
// it: they belong to the window's menu bar alone. Each combination needs exactly its modifiers, and
// a held key repeats.
namespace TextFieldShortcuts {

// The intent of a press or repeat; none for a release or a combination outside the map.
std::optional<IntentType> intentOf(const KeyPress& press);

}  // namespace TextFieldShortcuts

}  // namespace tavrin
