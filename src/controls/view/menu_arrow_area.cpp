#include "controls/view/menu_arrow_area.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/theme.h"
#include "controls/view/icon_factory.h"

namespace tavrin {

MenuArrowArea::MenuArrowArea(QColor colour, std::function<void()> onPress, QWidget* parent)
    : QWidget(parent), colour_(colour), onPress_(std::move(onPress)) {
  setObjectName(QStringLiteral("MenuArrowArea"));
  setFixedWidth(theme::size::iconTextButtonArrowSize + 2 * theme::size::iconTextButtonArrowSpace);
}

void MenuArrowArea::setActive(bool active) {
  setAttribute(Qt::WA_TransparentForMouseEvents, !active);
  setEnabled(active);
}

void MenuArrowArea::setColour(QColor colour) {
  colour_ = colour;
  update();
}

void MenuArrowArea::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (isEnabled() && event->button() == Qt::LeftButton && onPress_) onPress_();
}

void MenuArrowArea::paintEvent(QPaintEvent*) {
  using namespace theme::size;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour_, iconTextButtonSeparatorWidth));
  painter.drawLine(QPointF(0.25, iconTextButtonSeparatorGap), QPointF(0.25, height() - iconTextButtonSeparatorGap));
  const int top = (height() - iconTextButtonArrowSize) / 2;
  painter.drawPixmap(
      iconTextButtonArrowSpace, top,
      IconFactory::pixmap(IconShape::arrowDropDown, colour_, iconTextButtonArrowSize, devicePixelRatioF()));
}

}  // namespace tavrin
