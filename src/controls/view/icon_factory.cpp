#include "controls/view/icon_factory.h"

#include <QPainter>
#include <QPainterPath>

namespace tavrin::IconFactory {

namespace {
// Shapes are drawn on a 24-unit grid and scaled to the asked size.
void draw(QPainter& p, IconShape shape, const QColor& colour) {
  QPen pen(colour, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  switch (shape) {
    case IconShape::clear:
      p.drawLine(QPointF(6, 6), QPointF(18, 18));
      p.drawLine(QPointF(18, 6), QPointF(6, 18));
      break;
    case IconShape::arrowDropDown: {
      QPainterPath path;
      path.moveTo(7, 10);
      path.lineTo(17, 10);
      path.lineTo(12, 15);
      path.closeSubpath();
      p.setPen(Qt::NoPen);
      p.setBrush(colour);
      p.drawPath(path);
      break;
    }
    case IconShape::download:
      p.drawLine(QPointF(12, 4), QPointF(12, 15));
      p.drawLine(QPointF(7, 10), QPointF(12, 15));
      p.drawLine(QPointF(17, 10), QPointF(12, 15));
      p.drawLine(QPointF(5, 19), QPointF(19, 19));
      break;
    case IconShape::moreVert:
      p.setPen(Qt::NoPen);
      p.setBrush(colour);
      for (int y : {6, 12, 18}) p.drawEllipse(QPointF(12, y), 2, 2);
      break;
    case IconShape::add:
      p.drawLine(QPointF(12, 5), QPointF(12, 19));
      p.drawLine(QPointF(5, 12), QPointF(19, 12));
      break;
    case IconShape::help: {
      p.drawEllipse(QPointF(12, 12), 9, 9);
      QFont font = p.font();
      font.setPixelSize(13);
      font.setBold(true);
      p.setFont(font);
      p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
    case IconShape::play: {
      QPainterPath path;
      path.moveTo(8, 5);
      path.lineTo(19, 12);
      path.lineTo(8, 19);
      path.closeSubpath();
      p.setPen(Qt::NoPen);
      p.setBrush(colour);
      p.drawPath(path);
      break;
    }
  }
}
}  // namespace

QPixmap pixmap(IconShape shape, const QColor& colour, int size, qreal devicePixelRatio) {
  QPixmap result(QSize(size, size) * devicePixelRatio);
  result.setDevicePixelRatio(devicePixelRatio);
  result.fill(Qt::transparent);
  QPainter painter(&result);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 24.0, size / 24.0);
  draw(painter, shape, colour);
  return result;
}

QIcon icon(IconShape shape, const QColor& colour, int size) {
  QIcon result;
  result.addPixmap(pixmap(shape, colour, size, 1.0));
  result.addPixmap(pixmap(shape, colour, size, 2.0));
  return result;
}

}  // namespace tavrin::IconFactory
