/*
 * Checks how a SliderController turns typed text, steps, wheel movement and arrow keys into a
 * value to write, and what the text field then shows. The controller does not own its state: it
 * gets the field, the setting and the shown value, and hands a new value to a callback. Harness
 * supplies these and keeps the last value written, so an empty result means that nothing was
 * written. Most tests are tables of cases, each run on a new Harness.
 */
#include <gtest/gtest.h>

#include <optional>

#include "controls/slider_controller.h"
#include "core/tuning/serif_tuning_slider_settings.h"

namespace tavrin {
namespace {

// The maximum stands before the minimum: 2 and 0 here. The last two numbers are the step and the
// count of decimals shown.
const SliderSetting kFactor{u"音量"_qs, 2, 0, 1, u"[倍]"_qs, 0.01, 2};
const SliderSetting kPause{u"短ポーズ"_qs, 500, 80, 150, u"[ms]"_qs, 1, 0};

TEST(SliderSettingTest, ARowOfTheTuningSliderTableKeepsItsRangeStepAndTexts) {
  EXPECT_EQ(SliderSetting::of(*serifTuningSliderSettings().find("volume")), kFactor);
}

// A controller over `shown` that records what it writes.
struct Harness {
  // The body must use this->setting, because the parameter of the same name has already been moved
  // from. The temporary controller gets an empty callback, as it is needed just to format the
  // number, so the field starts out with the text a real slider would show.
  Harness(SliderSetting setting, double shown) : setting(std::move(setting)), shown(shown) {
    text.setText(SliderController(text, this->setting, shown, {}).toParameterValueStr(shown));
  }
  // The callback captures this, so the Harness must stay in place while the controller is used. A
  // write is stored in `written` and does not change `shown`; a second controller from the same
  // Harness starts from the old value again.
  SliderController controller() {
    return SliderController(text, setting, shown, [this](double x) { written = x; });
  }
  SliderSetting setting;
  double shown;
  TextEditingController text;
  std::optional<double> written;
};

TEST(SliderControllerTest, TextEntry) {
  struct Case {
    const char* name;
    SliderSetting setting;
    double shown;
    QString typed;
    std::optional<double> written;
    QString shownText;
  };
  // Typed text is read, clamped to the range and then compared with the shown value. For example 9
  // becomes 2, and ー3 is read as -3 and becomes 0. Clamping does not round: 1.234 is written whole
  // while the field shows 1.23. Text that is no number writes nothing and puts the old text back.
  const std::vector<Case> cases = {
      {"full-width number", kFactor, 1, u"１．５"_qs, 1.5, u"1.50"_qs},
      {"katakana full stop", kFactor, 1, u"１。２"_qs, 1.2, u"1.20"_qs},
      {"above max", kFactor, 1, u"9"_qs, 2, u"2.00"_qs},
      {"below min with a long-vowel minus", kFactor, 1, u"ー3"_qs, 0, u"0.00"_qs},
      {"kept unrounded, shown rounded", kFactor, 1, u"1.234"_qs, 1.234, u"1.23"_qs},
      {"unreadable restores the shown value", kFactor, 1.4, u"1.2.3"_qs, std::nullopt, u"1.40"_qs},
      {"lone sign restores the shown value", kFactor, 1.4, u"-"_qs, std::nullopt, u"1.40"_qs},
      {"milliseconds", kPause, 150, u"３７０"_qs, 370, u"370"_qs},
      // Fault guarded: leaving the field after an undo wrote the shown value back, which cleared
      // the redo list.
      {"unchanged text writes nothing", kFactor, 1.4, u"1.40"_qs, std::nullopt, u"1.40"_qs},
      {"same number written differently", kFactor, 1.4, u"1.4"_qs, std::nullopt, u"1.40"_qs},
      // Fault guarded: a stored value above max (shown as max) was silently clamped on focus loss.
      {"shown max of an out-of-range value", kFactor, 2, u"2.00"_qs, std::nullopt, u"2.00"_qs},
  };
  for (const auto& c : cases) {
    Harness h(c.setting, c.shown);
    // The typed text goes in as an argument; the field still holds the text of the shown value
    // until this call rewrites it.
    h.controller().loadTextFieldParam(c.typed);
    EXPECT_EQ(h.written, c.written) << c.name;
    EXPECT_EQ(h.text.qText(), c.shownText) << c.name;
  }
}

TEST(SliderControllerTest, StepsStartFromTheShownValueRoundAndStayInRange) {
  struct Case {
    const char* name;
    double shown;
    int steps;  // negative steps down
    double written;
  };
  // The step is added first, then the sum is rounded and limited. 1.234 + 0.01 = 1.244 gives 1.24,
  // 1.995 + 0.10 = 2.095 gives 2, and 0.05 - 0.10 gives 0.
  const std::vector<Case> cases = {
      {"one up", 1, 1, 1.01},          {"ten down", 1, -10, 0.9},       {"rounded to the decimals", 1.234, 1, 1.24},
      {"not above max", 1.995, 10, 2}, {"not below min", 0.05, -10, 0}, {"down from max", 2, -1, 1.99},
  };
  for (const auto& c : cases) {
    Harness h(kFactor, c.shown);
    // Both methods take a positive number of steps, hence the changed sign for the downward case.
    c.steps > 0 ? h.controller().sliderParamIncrement(c.steps) : h.controller().sliderParamDecrement(-c.steps);
    // Stops here when nothing was written, because the next line reads the value.
    ASSERT_TRUE(h.written) << c.name;
    EXPECT_DOUBLE_EQ(*h.written, c.written) << c.name;
  }
}

TEST(SliderControllerTest, WheelStepsUpOnNegativeDeltaAndIgnoresSidewaysScrolling) {
  struct Case {
    const char* name;
    double verticalDelta;
    ShiftKey shift;
    std::optional<double> written;
  };
  // The sign of the delta sets the direction and its size is ignored: 15 with shift moves ten
  // steps, 1 - 0.10 = 0.9, just as 120 would. Shift multiplies the step by ten.
  const std::vector<Case> cases = {
      {"wheel up", -120, ShiftKey::up, 1.01},
      {"wheel down", 120, ShiftKey::up, 0.99},
      {"wheel up with shift", -120, ShiftKey::held, 1.1},
      {"wheel down with shift", 15, ShiftKey::held, 0.9},
      // Fault guarded: a sideways trackpad scroll lowered the slider.
      {"no vertical movement", 0, ShiftKey::up, std::nullopt},
      {"no vertical movement with shift", 0, ShiftKey::held, std::nullopt},
  };
  for (const auto& c : cases) {
    Harness h(kFactor, 1);
    h.controller().sliderMouseWheelOperation(c.verticalDelta, c.shift);
    // Compares presence first, so that the values are read below when both exist.
    ASSERT_EQ(h.written.has_value(), c.written.has_value()) << c.name;
    if (c.written) {
      EXPECT_DOUBLE_EQ(*h.written, *c.written) << c.name;
    }
  }
}

TEST(SliderControllerTest, ArrowKeysInTheField) {
  using K = SliderController::Key;
  using A = SliderController::KeyAction;
  struct Case {
    const char* name;
    K key;
    A action;
    ShiftKey shift;
    KeyEventResult result;
    std::optional<double> written;
  };
  // A repeated key counts like a new press. Releasing the key is ignored, otherwise one keystroke
  // would step twice.
  const std::vector<Case> cases = {
      {"up", K::arrowUp, A::down, ShiftKey::up, KeyEventResult::handled, 1.01},
      {"down repeating", K::arrowDown, A::repeat, ShiftKey::up, KeyEventResult::handled, 0.99},
      {"up with shift", K::arrowUp, A::down, ShiftKey::held, KeyEventResult::handled, 1.1},
      {"key up event", K::arrowUp, A::up, ShiftKey::up, KeyEventResult::ignored, std::nullopt},
      {"other key", K::other, A::down, ShiftKey::up, KeyEventResult::ignored, std::nullopt},
  };
  for (const auto& c : cases) {
    Harness h(kFactor, 1);
    EXPECT_EQ(h.controller().sliderArrowKeyOperation(c.key, c.action, c.shift), c.result) << c.name;
    ASSERT_EQ(h.written.has_value(), c.written.has_value()) << c.name;
    if (c.written) {
      EXPECT_DOUBLE_EQ(*h.written, *c.written) << c.name;
    }
  }
}

TEST(SliderControllerTest, UpdatePutsTheCaretAtTheEnd) {
  Harness h(kFactor, 1);
  // Moves the caret to the front first, so a caret found at the end must come from the update.
  h.text.setSelection(TextSelection::collapsed(0));
  h.controller().sliderParamUpdate(1.5);
  EXPECT_EQ(h.text.qText(), u"1.50"_qs);
  // "1.50" has four characters, so offset 4 is behind the last one.
  EXPECT_EQ(h.text.selection(), TextSelection::collapsed(4));
}

TEST(SliderControllerTest, InputFilterKeepsNumberCharacters) {
  // Besides digits the filter lets through both widths of the plus sign and full stop, and the
  // long-vowel marks and 。 that a Japanese keyboard may produce in their place. Letters and the
  // space are dropped.
  EXPECT_EQ(SliderController::filterInput(u"a1.２+＋-ｰー．。x e"_qs), u"1.２+＋-ｰー．。"_qs);
}

}  // namespace
}  // namespace tavrin
