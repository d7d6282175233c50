#pragma once

#include <QString>
#include <functional>

#include "controls/slider_setting.h"
#include "controls/text_editing_controller.h"

namespace tavrin {

// Whether a key or wheel event was used or should pass on to the field.
enum class KeyEventResult { handled, ignored };

// Whether a Shift key is held during a wheel or key event.
enum class ShiftKey { up, held };

// The value logic shared by a slider and its value field: text entry, steps, wheel, arrow keys
// and formatting. Made afresh for every shown value; `onChanged` is the control's write-back.
class SliderController {
 public:
  enum class KeyAction { down, repeat, up };
  enum class Key { arrowUp, arrowDown, other };

  SliderController(TextEditingController& textController, SliderSetting setting, double currentValue,
                   std::function<void(double)> onChanged);

  double currentValue() const { return currentValue_; }
  const SliderSetting& setting() const { return setting_; }

  // A value typed into the field (Enter or focus loss). Text that reads as no number restores the
  // shown value. A number equal to the one shown is not written again, so that leaving the field
  // neither records an edit nor pulls a stored out-of-range value into range.
  void loadTextFieldParam(const QString& text);

  // Writes x, shows it in the field and puts the caret at the end of the text.
  void sliderParamUpdate(double x);
  void updateParameterText(double x);

  QString toParameterValueStr(double x) const;
  double toParameterValue(double x) const;

  void sliderParamIncrement(int steps);
  void sliderParamDecrement(int steps);

  // Wheel up (negative vertical delta) steps up, wheel down steps down, by 10 steps with Shift.
  // A purely sideways scroll (no vertical delta) is ignored.
  KeyEventResult sliderMouseWheelOperation(double verticalDelta, ShiftKey shift);

  // Arrow Up and Down in the field step by 1, or 10 with Shift, on key-down and key-repeat.
  KeyEventResult sliderArrowKeyOperation(Key key, KeyAction action, ShiftKey shift);

  // Keeps the characters a number may be typed with: digits (also full-width), signs, stops.
  static QString filterInput(const QString& text);

 private:
  TextEditingController& textController_;
  SliderSetting setting_;
  double currentValue_;
  std::function<void(double)> onChanged_;
};

}  // namespace tavrin
