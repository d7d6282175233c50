#include "text_blocks/text_field_shortcuts.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

struct ShortcutCase {
  const char* name;
  KeyPress press;
  std::optional<IntentType> intent;
};

constexpr auto ctrl = Qt::ControlModifier;
constexpr auto shift = Qt::ShiftModifier;

const ShortcutCase kCases[] = {
    {"CtrlReturnSplits", {Qt::Key_Return, ctrl}, IntentType::ctrlEnter},
    {"CtrlKeypadEnterSplits", {Qt::Key_Enter, ctrl | Qt::KeypadModifier}, IntentType::ctrlEnter},
    {"PlainReturnIsALineBreak", {Qt::Key_Return, Qt::NoModifier}, std::nullopt},
    {"CtrlBackspaceJoinsBackwards", {Qt::Key_Backspace, ctrl}, IntentType::ctrlBackSpace},
    {"CtrlDeleteJoinsForwards", {Qt::Key_Delete, ctrl}, IntentType::ctrlDelete},
    {"CtrlA", {Qt::Key_A, ctrl}, IntentType::ctrlA},
    {"CtrlY", {Qt::Key_Y, ctrl}, IntentType::ctrlY},
    {"CtrlZ", {Qt::Key_Z, ctrl}, IntentType::ctrlZ},
    // Exactly the modifiers named: Ctrl+Shift+Z is not the tuning undo.
    {"CtrlShiftZIsNotMapped", {Qt::Key_Z, ctrl | shift}, std::nullopt},
    {"HeldCtrlZRepeats", {Qt::Key_Z, ctrl, KeyPhase::repeat}, IntentType::ctrlZ},
    {"ReleaseRunsNothing", {Qt::Key_Z, ctrl, KeyPhase::up}, std::nullopt},
    {"Tab", {Qt::Key_Tab, Qt::NoModifier}, IntentType::tab},
    {"ShiftTabAsBacktab", {Qt::Key_Backtab, shift}, IntentType::shiftTab},
    {"ShiftTab", {Qt::Key_Tab, shift}, IntentType::shiftTab},
    {"CtrlTabIsNotMapped", {Qt::Key_Tab, ctrl}, std::nullopt},
    // F5 and Shift+F5 belong to the window's menu bar alone.
    {"F5IsLeftToTheMenuBar", {Qt::Key_F5, Qt::NoModifier}, std::nullopt},
    {"ShiftF5IsLeftToTheMenuBar", {Qt::Key_F5, shift}, std::nullopt},
    {"CtrlHReachesTheField", {Qt::Key_H, ctrl}, std::nullopt},
    {"PlainAReachesTheField", {Qt::Key_A, Qt::NoModifier}, std::nullopt},
};

class TextFieldShortcutsTest : public testing::TestWithParam<ShortcutCase> {};

TEST_P(TextFieldShortcutsTest, MapsTheCombinationToItsIntent) {
  EXPECT_EQ(TextFieldShortcuts::intentOf(GetParam().press), GetParam().intent);
}

INSTANTIATE_TEST_SUITE_P(Keys, TextFieldShortcutsTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrin
