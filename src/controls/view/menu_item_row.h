#pragma once

#include <QWidget>
#include <optional>

#include "controls/menu_item.h"

class QLabel;

namespace tavrin {

// One entry of a button's drop-down menu: the label on the left and the shortcut text (grey) on
// the right, 36 high. With a shared width its content is exactly that wide; without one it has
// its natural width. Releasing the pointer on an enabled row emits `chosen`.
class MenuItemRow : public QWidget {
  Q_OBJECT
 public:
  MenuItemRow(const MenuItem& item, std::optional<int> sharedWidth, QWidget* parent = nullptr);

  // The width of the row's content when laid out at its natural size.
  int naturalWidth() const;

 signals:
  void chosen();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* label_;
  QLabel* shortcut_;
  bool hovered_ = false;
};

}  // namespace tavrin
