#include "controls/view/filled_diff_slider.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "controls/view/app_theme.h"

namespace tavrin {

FilledDiffSlider::FilledDiffSlider(double min, double max, double baseValue,
                                   std::function<SliderController()> makeController, QWidget* parent)
    : QWidget(parent),
      min_(min),
      max_(max),
      baseValue_(baseValue),
      value_(min),
      makeController_(std::move(makeController)) {
  setFixedWidth(static_cast<int>(FilledDiffSliderGeometry::width));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  setFocusPolicy(Qt::ClickFocus);
  setCursor(Qt::PointingHandCursor);
  // Only this slider's own rectangle is repainted when its value moves.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

FilledDiffSliderGeometry FilledDiffSlider::geometry() const { return {static_cast<double>(height()), min_, max_}; }

void FilledDiffSlider::setValue(double value) {
  if (value == value_) return;
  value_ = value;
  update();
}

void FilledDiffSlider::paint(QPainter& painter, QSizeF size, const Look& look) {
  const FilledDiffSliderGeometry geometry(size.height(), look.min, look.max);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(QRectF(QPointF(0, 0), size), themeColor(theme::colour::controlCanvas));

  const double centreX = size.width() / 2;
  const double end = FilledDiffSliderGeometry::endZone;
  const QRectF track(centreX - 3, end, 6, geometry.trackHeight());
  painter.setPen(QPen(look.focused ? themeColor(theme::colour::sliderTrackOutlineFocused)
                                   : themeColor(theme::colour::sliderTrackOutline),
                      1));
  painter.setBrush(themeColor(theme::colour::sliderTrack));
  painter.drawRoundedRect(track, 3, 3);

  const FilledDiffSliderGeometry::Bar bar = geometry.rangeBar(look.value, look.baseValue);
  const double barHalf = FilledDiffSliderGeometry::barWidth / 2;
  painter.setPen(Qt::NoPen);
  painter.setBrush(themeColor(theme::colour::sliderBar));
  painter.drawRect(QRectF(centreX - barHalf, bar.top, 2 * barHalf, bar.bottom - bar.top));

  const double thumb = FilledDiffSliderGeometry::thumbSize;
  const double thumbCentre = end + geometry.valueToLocalPosition(std::clamp(look.value, look.min, look.max));
  painter.setPen(QPen(look.focused ? themeColor(theme::colour::sliderThumbOutlineFocused)
                                   : themeColor(theme::colour::sliderThumbOutline),
                      1));
  painter.setBrush(themeColor(theme::colour::sliderThumb));
  painter.drawEllipse(QRectF(centreX - thumb / 2, thumbCentre - thumb / 2, thumb, thumb));
}

void FilledDiffSlider::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paint(painter, size(), {value_, baseValue_, min_, max_, hasFocus()});
}

void FilledDiffSlider::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  setFocus(Qt::MouseFocusReason);
  const double y = event->position().y();
  const FilledDiffSliderGeometry shape = geometry();
  const double end = FilledDiffSliderGeometry::endZone;
  if (y >= end && y < height() - end && shape.hitsThumb(y, value_)) {
    drag_.emplace(shape, value_);
    lastDragY_ = y;
    if (onDragStart_) onDragStart_();
    return;
  }
  makeController_().sliderParamUpdate(shape.pressValue(y));
}

void FilledDiffSlider::mouseMoveEvent(QMouseEvent* event) {
  if (!drag_) return;
  const double y = event->position().y();
  const double value = drag_->update(y - lastDragY_);
  lastDragY_ = y;
  if (value != value_) makeController_().sliderParamUpdate(value);
}

void FilledDiffSlider::mouseReleaseEvent(QMouseEvent*) {
  if (!drag_) return;
  drag_.reset();
  if (onDragEnd_) onDragEnd_();
}

void FilledDiffSlider::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers =
      event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier | Qt::ShiftModifier);
  const double step = makeController_().setting().step;
  if (modifiers == Qt::NoModifier) {
    switch (event->key()) {
      case Qt::Key_Up:
      case Qt::Key_Right:
        makeController_().sliderParamUpdate(std::min(value_ + step, max_));
        event->accept();
        return;
      case Qt::Key_Down:
      case Qt::Key_Left:
        makeController_().sliderParamUpdate(std::max(value_ - step, min_));
        event->accept();
        return;
      default:
        break;
    }
  }
  event->ignore();
}

void FilledDiffSlider::focusInEvent(QFocusEvent*) { update(); }
void FilledDiffSlider::focusOutEvent(QFocusEvent*) { update(); }

}  // namespace tavrin
