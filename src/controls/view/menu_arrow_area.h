#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

namespace tavrin {

// The right end of a split button: a thin separator and a drop-down arrow. Pressing down on it
// (not the release) runs `onPress`. When disabled it lets the pointer through.
class MenuArrowArea : public QWidget {
  Q_OBJECT
 public:
  MenuArrowArea(QColor colour, std::function<void()> onPress, QWidget* parent = nullptr);

  void setActive(bool active);
  void setColour(QColor colour);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
  std::function<void()> onPress_;
};

}  // namespace tavrin
