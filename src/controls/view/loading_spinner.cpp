#include "controls/view/loading_spinner.h"

#include <QPainter>

#include "controls/view/app_theme.h"

namespace tavrin {

LoadingSpinner::LoadingSpinner(int size, int stroke, QWidget* parent) : QWidget(parent), stroke_(stroke) {
  setObjectName(QStringLiteral("LoadingSpinner"));
  setFixedSize(size, size);
  timer_.setInterval(16);
  connect(&timer_, &QTimer::timeout, this, [this] {
    angle_ = (angle_ + 8) % 360;
    update();
  });
}

void LoadingSpinner::showEvent(QShowEvent*) { timer_.start(); }
void LoadingSpinner::hideEvent(QHideEvent*) { timer_.stop(); }

void LoadingSpinner::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal inset = stroke_ / 2.0;
  const QRectF circle = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
  painter.setPen(QPen(themeColor(theme::colour::lightBlue), stroke_, Qt::SolidLine, Qt::FlatCap));
  painter.drawArc(circle, -angle_ * 16, 270 * 16);
}

}  // namespace tavrin
