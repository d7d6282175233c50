#include "controls/slider_controller.h"

#include <algorithm>
#include <cmath>

#include "core/text/str_converter.h"

namespace tavrin {

SliderController::SliderController(TextEditingController& textController, SliderSetting setting, double currentValue,
                                   std::function<void(double)> onChanged)
    : textController_(textController),
      setting_(std::move(setting)),
      currentValue_(currentValue),
      onChanged_(std::move(onChanged)) {}

QString SliderController::toParameterValueStr(double x) const { return QString::number(x, 'f', setting_.decimals); }

double SliderController::toParameterValue(double x) const { return toParameterValueStr(x).toDouble(); }

void SliderController::updateParameterText(double x) {
  const QString text = toParameterValueStr(x);
  if (textController_.qText() != text) textController_.setText(text);
}

void SliderController::sliderParamUpdate(double x) {
  // The text first: the change may come back as another stored number, whose text then wins.
  updateParameterText(x);
  if (onChanged_) onChanged_(x);
  textController_.setSelection(TextSelection::collapsed(static_cast<int>(textController_.qText().size())));
}

void SliderController::loadTextFieldParam(const QString& text) {
  bool ok = false;
  const double typed = StrConverter::fullWidthToHalfWidthWithNumStr(text).toDouble(&ok);
  if (!ok || !std::isfinite(typed)) {
    updateParameterText(currentValue_);
    return;
  }
  const double value = std::clamp(typed, setting_.min, setting_.max);
  if (value == toParameterValue(currentValue_)) {
    updateParameterText(currentValue_);
    return;
  }
  sliderParamUpdate(value);
}

void SliderController::sliderParamIncrement(int steps) {
  sliderParamUpdate(std::min(toParameterValue(currentValue_ + setting_.step * steps), setting_.max));
}

void SliderController::sliderParamDecrement(int steps) {
  sliderParamUpdate(std::max(toParameterValue(currentValue_ - setting_.step * steps), setting_.min));
}

KeyEventResult SliderController::sliderMouseWheelOperation(double verticalDelta, ShiftKey shift) {
  if (verticalDelta == 0) return KeyEventResult::ignored;
  const int steps = shift == ShiftKey::held ? 10 : 1;
  verticalDelta < 0 ? sliderParamIncrement(steps) : sliderParamDecrement(steps);
  return KeyEventResult::handled;
}

KeyEventResult SliderController::sliderArrowKeyOperation(Key key, KeyAction action, ShiftKey shift) {
  if (action == KeyAction::up || key == Key::other) return KeyEventResult::ignored;
  const int steps = shift == ShiftKey::held ? 10 : 1;
  key == Key::arrowUp ? sliderParamIncrement(steps) : sliderParamDecrement(steps);
  return KeyEventResult::handled;
}

QString SliderController::filterInput(const QString& text) {
  static const QString allowed = QStringLiteral("+＋.．。-ｰー");
  QString result;
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= u'0' && u <= u'9') || (u >= 0xFF10 && u <= 0xFF19) || allowed.contains(c)) result.append(c);
  }
  return result;
}

}  // namespace tavrin
