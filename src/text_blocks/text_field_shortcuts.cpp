#include "text_blocks/text_field_shortcuts.h"

#include <array>

namespace tavrin::TextFieldShortcuts {

namespace {

struct Binding {
  int key;
  Qt::KeyboardModifiers modifiers;
  IntentType intent;
};

const std::array<Binding, 10>& bindings() {
  static const std::array<Binding, 10> table{{
      {Qt::Key_Return, Qt::ControlModifier, IntentType::ctrlEnter},
      {Qt::Key_Enter, Qt::ControlModifier, IntentType::ctrlEnter},  // the keypad's Enter
      {Qt::Key_Backspace, Qt::ControlModifier, IntentType::ctrlBackSpace},
      {Qt::Key_Delete, Qt::ControlModifier, IntentType::ctrlDelete},
      {Qt::Key_A, Qt::ControlModifier, IntentType::ctrlA},
      {Qt::Key_Y, Qt::ControlModifier, IntentType::ctrlY},
      {Qt::Key_Z, Qt::ControlModifier, IntentType::ctrlZ},
      {Qt::Key_Tab, Qt::NoModifier, IntentType::tab},
      // Qt reports Shift+Tab as Backtab.
      {Qt::Key_Backtab, Qt::ShiftModifier, IntentType::shiftTab},
      {Qt::Key_Tab, Qt::ShiftModifier, IntentType::shiftTab},
  }};
  return table;
}

}  // namespace

std::optional<IntentType> intentOf(const KeyPress& press) {
  if (press.phase == KeyPhase::up) return std::nullopt;
  // The keypad flag says where the key sits, not what the user held.
  const Qt::KeyboardModifiers held = press.modifiers & ~Qt::KeypadModifier;
  for (const Binding& binding : bindings()) {
    if (binding.key == press.key && binding.modifiers == held) return binding.intent;
  }
  return std::nullopt;
}

}  // namespace tavrin::TextFieldShortcuts
