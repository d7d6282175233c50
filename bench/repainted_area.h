#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

namespace tavrin::bench {

// The screen area that the paint events of the watched widgets cover, each pixel once per frame
// however many stacked widgets paint it.
class RepaintedArea : public QObject {
 public:
  explicit RepaintedArea(QWidget* top) : top_(top) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* widget = static_cast<QWidget*>(watched);
      frame_ += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(top_, QPoint()));
    }
    return false;
  }
  // Ends a frame: adds the area it covered.
  void endFrame() {
    for (const QRect& rect : frame_) pixels += static_cast<long>(rect.width()) * rect.height();
    frame_ = QRegion();
  }
  long pixels = 0;

 private:
  QWidget* top_;
  QRegion frame_;
};

}  // namespace tavrin::bench
