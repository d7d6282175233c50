#pragma once

#include <QRectF>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "controls/view/dropdown_button_view.h"

class QScrollBar;
class QVariantAnimation;

namespace tavrin {

// The open drop-down menu, laid over the whole window: the entries in a scrolling list placed so
// that the selected entry lies over the button. A press outside the list, Esc, or a change of the
// window from landscape to portrait (or back) closes it without a choice. Disabled entries are
// greyed; clicks on them do nothing and the arrow keys pass over them. A text too long for its row
// is cut with an ellipsis; the row's tooltip shows while the pointer rests on it.
class DropdownMenuOverlay : public QWidget {
  Q_OBJECT
 public:
  // `openingRect` in window coordinates. `onClosed` receives the chosen position, or none.
  DropdownMenuOverlay(QWidget* window, QRectF openingRect, std::vector<DropdownMenuRow> rows, int selectedIndex,
                      double itemHeight, int indent, std::function<void(std::optional<int>)> onClosed);

  QRectF menuRect() const { return menuRect_; }
  int focusedIndex() const { return focused_; }
  double scrollOffset() const;

  // Jumps to the end of the opening animation (for pictures of the open menu).
  void finishOpening();

  // Closes with the entry at `index` chosen, or with none.
  void close(std::optional<int> index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void layoutMenu();
  void focusRow(int index);
  // The nearest enabled row from `from` in steps of `direction` (±1), or `from` itself when none.
  int enabledRowFrom(int from, int direction) const;
  bool isRowEnabled(int index) const;
  int rowCount() const { return static_cast<int>(rows_.size()); }
  std::optional<int> rowAt(QPointF point) const;
  bool isLandscape() const;

  QWidget* window_;
  QRectF openingRect_;
  std::vector<DropdownMenuRow> rows_;
  int selected_;
  double itemHeight_;
  int indent_;
  std::vector<double> rowHeights_;
  std::function<void(std::optional<int>)> onClosed_;
  QRectF menuRect_;
  QScrollBar* scrollBar_;
  QVariantAnimation* opening_;
  int focused_;
  std::optional<int> hovered_;
  bool landscape_;
  bool closed_ = false;
};

}  // namespace tavrin
