#include "controls/view/value_text_filed.h"

#include <QKeyEvent>

#include "controls/view/app_theme.h"
#include "controls/view/line_edit_binding.h"

namespace tavrin {

ValueTextFiled::ValueTextFiled(TuningSliderModel& model, QWidget* parent) : QLineEdit(parent), model_(model) {
  setFont(themePixelFont(12));
  setFixedWidth(40);
  setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  setFrame(false);
  setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: %1; border: none;"
                               " border-bottom: 1px solid %2; padding: 0px; }")
                    .arg(themeColor(theme::colour::controlText).name(QColor::HexArgb),
                         themeColor(theme::colour::fieldBorder).name(QColor::HexArgb)));
  binding_ = new LineEditBinding(this, model_.textController(), &focus_, &SliderController::filterInput);
  connect(this, &QLineEdit::returnPressed, this, [this] { model_.controller().loadTextFieldParam(text()); });
}

ValueTextFiled::~ValueTextFiled() {
  // A focused field loses its focus in QWidget's destructor, after `focus_` is gone: the binding
  // that would report it goes first.
  delete binding_;
}

void ValueTextFiled::keyPressEvent(QKeyEvent* event) {
  const SliderController::Key key = event->key() == Qt::Key_Up     ? SliderController::Key::arrowUp
                                    : event->key() == Qt::Key_Down ? SliderController::Key::arrowDown
                                                                   : SliderController::Key::other;
  const auto action = event->isAutoRepeat() ? SliderController::KeyAction::repeat : SliderController::KeyAction::down;
  const ShiftKey shift = event->modifiers().testFlag(Qt::ShiftModifier) ? ShiftKey::held : ShiftKey::up;
  if (model_.controller().sliderArrowKeyOperation(key, action, shift) == KeyEventResult::handled) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void ValueTextFiled::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  model_.controller().loadTextFieldParam(text());
}

}  // namespace tavrin
