#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "controls/filled_diff_slider_geometry.h"
#include "controls/slider_controller.h"

namespace tavrin {

// The vertical slider that fills a bar from the base value to the value, so that it shows the
// difference and its direction. 84 pixels wide; fills the height it is given. A press on the
// track jumps there, a drag of the thumb follows the pointer, the end zones set max and min.
class FilledDiffSlider : public QWidget {
  Q_OBJECT
 public:
  // `makeController` gives a controller for the value shown at the moment of the call.
  FilledDiffSlider(double min, double max, double baseValue, std::function<SliderController()> makeController,
                   QWidget* parent = nullptr);

  void setValue(double value);
  // Called when a thumb drag begins and when its pointer is released.
  void setDragActions(std::function<void()> onDragStart, std::function<void()> onDragEnd) {
    onDragStart_ = std::move(onDragStart);
    onDragEnd_ = std::move(onDragEnd);
  }
  double value() const { return value_; }

  QSize sizeHint() const override { return {static_cast<int>(FilledDiffSliderGeometry::width), 200}; }

  // Paints the slider of `size` at `value` into `painter`; also what the widget paints.
  struct Look {
    double value;
    double baseValue;
    double min;
    double max;
    bool focused;
  };
  static void paint(QPainter& painter, QSizeF size, const Look& look);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  FilledDiffSliderGeometry geometry() const;

  double min_;
  double max_;
  double baseValue_;
  double value_;
  std::function<SliderController()> makeController_;
  std::optional<FilledDiffSliderDrag> drag_;
  double lastDragY_ = 0;
  std::function<void()> onDragStart_;
  std::function<void()> onDragEnd_;
};

}  // namespace tavrin
