#include "user_dictionary_editor/view/dictionary_list_button.h"

#include <QPainter>

#include "controls/view/app_theme.h"

namespace tavrin {

namespace {

constexpr int iconPixels = 22;

}  // namespace

DictionaryListButton::DictionaryListButton(IconShape icon, const QString& label, QColor hoverColour, QWidget* parent)
    : QAbstractButton(parent), icon_(icon), hoverColour_(hoverColour) {
  setText(label);
  setFixedSize(sizeHint());
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
}

QColor DictionaryListButton::foreground() const {
  if (!isEnabled()) return themeColor(theme::colour::controlDisabledText);
  return hovered_ ? hoverColour_ : themeColor(theme::colour::controlText);
}

void DictionaryListButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor colour = foreground();
  if (isDown()) painter.fillRect(rect(), themeColor(theme::colour::controlButtonPressed));
  painter.setFont(themePixelFont(16));
  const int textWidth = painter.fontMetrics().horizontalAdvance(text());
  const int left = (width() - iconPixels - 6 - textWidth) / 2;
  painter.drawPixmap(left, (height() - iconPixels) / 2,
                     IconFactory::pixmap(icon_, colour, iconPixels, devicePixelRatioF()));
  painter.setPen(colour);
  painter.drawText(QRect(left + iconPixels + 6, 0, textWidth + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

void DictionaryListButton::enterEvent(QEnterEvent* event) {
  QAbstractButton::enterEvent(event);
  hovered_ = true;
  update();
}

void DictionaryListButton::leaveEvent(QEvent* event) {
  QAbstractButton::leaveEvent(event);
  hovered_ = false;
  update();
}

}  // namespace tavrin
