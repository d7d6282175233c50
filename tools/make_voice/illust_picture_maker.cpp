/*
 * Draws a simple face with Qt shapes, once for the icon and once for each pairing of eye state and
 * mouth code, and encodes each image as PNG bytes in memory. The mouth code picks both the ellipse
 * drawn and the last number of the entry name, so the two stay in step.
 */
#include "illust_picture_maker.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>

namespace tavrin {

namespace {

constexpr int kSize = 256;

// Mouth code of the picture names (0 close, 1 A, 2 I, 3 U, 4 E, 5 O) to the mouth's width and
// height in pixels.
std::pair<int, int> mouthSize(int mouth) {
  switch (mouth) {
    case 1:
      return {44, 40};  // A
    case 2:
      return {56, 14};  // I
    case 3:
      return {20, 20};  // U
    case 4:
      return {50, 26};  // E
    case 5:
      return {30, 36};  // O
    default:
      return {40, 4};  // closed
  }
}

std::string png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

// The canvas stays transparent; `rgb` only tints the head's outline, whose pen is a darker shade
// of it.
QImage face(unsigned rgb, bool eyesOpen, int mouth, int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Coordinates below are on a 256-unit grid: at size 64 the scale is 0.25, so the left eye at
  // (92, 110) lands on (23, 27.5).
  painter.scale(size / double(kSize), size / double(kSize));
  const QColor background = QColor::fromRgb(rgb);
  painter.setPen(QPen(background.darker(160), 6));
  painter.setBrush(QColor(255, 228, 206));
  painter.drawEllipse(QRectF(28, 28, 200, 200));

  painter.setPen(QPen(QColor(40, 40, 60), 6, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(QColor(40, 40, 60));
  for (const int x : {92, 164}) {
    if (eyesOpen) {
      painter.drawEllipse(QPointF(x, 110), 10, 16);
    } else {
      painter.drawLine(QPointF(x - 14, 112), QPointF(x + 14, 112));
    }
  }
  const auto [w, h] = mouthSize(mouth);
  painter.setPen(QPen(QColor(150, 40, 50), 4));
  painter.setBrush(mouth == 0 ? Qt::NoBrush : QBrush(QColor(190, 60, 70)));
  // Centred on (128, 170): mouth 1, 44 by 40, spans x 106 to 150 and y 150 to 190.
  painter.drawEllipse(QRectF(128 - w / 2.0, 170 - h / 2.0, w, h));
  // Painting has to end before the image is handed back.
  painter.end();
  return image;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> IllustPictureMaker::pictures(unsigned rgb) {
  std::vector<std::pair<std::string, std::string>> entries;
  entries.emplace_back("icon.png", png(face(rgb, true, 0, 64)));
  for (int mouth = 0; mouth <= 5; ++mouth) {
    entries.emplace_back("N/OpenEyes/1_1_" + std::to_string(mouth) + ".png", png(face(rgb, true, mouth, kSize)));
  }
  for (int mouth = 0; mouth <= 5; ++mouth) {
    entries.emplace_back("N/CloseEyes/1_0_" + std::to_string(mouth) + ".png", png(face(rgb, false, mouth, kSize)));
  }
  return entries;
}

}  // namespace tavrin
