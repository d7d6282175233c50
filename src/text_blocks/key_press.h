#pragma once

#include <Qt>

namespace tavrin {

// Whether a key event is the first press, a repeat of a held key, or the release.
enum class KeyPhase { down, repeat, up };

// A key event as the widget-free key handling sees it: the Qt key code, the modifiers held (the
// keypad flag included) and its phase.
struct KeyPress {
  int key = 0;
  Qt::KeyboardModifiers modifiers;
  KeyPhase phase = KeyPhase::down;

  bool operator==(const KeyPress&) const = default;
};

// What a key handler did with an event: `handled` stops it, `ignored` lets it go on.
enum class KeyEventResult { handled, ignored };

}  // namespace tavrin
