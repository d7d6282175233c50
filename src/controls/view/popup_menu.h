#pragma once

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "controls/menu_item.h"
#include "controls/theme.h"
#include "controls/tooltip_wait.h"
#include "controls/view/icon_factory.h"

class QMenu;

namespace tavrin {

class TooltipBubble;

// An icon button that opens a menu of commands under itself (moved by an offset). Every entry's
// enabled test is asked again each time the menu opens; a disabled entry is greyed out and
// cannot be chosen; pressing outside closes the menu without action.
class PopupMenu : public QWidget {
  Q_OBJECT
 public:
  struct Settings {
    QString tooltipText;
    IconShape icon = IconShape::moreVert;
    int iconBoxWidth = 40;
    QColor iconColor;
    std::vector<MenuItem> entries;
    int cornerRadius = theme::size::menuCornerRadius;
    QPoint offset;
  };

  PopupMenu(Clock& clock, Settings settings, QWidget* parent = nullptr);
  ~PopupMenu() override;

  // Opens the menu as a press would.
  void open();
  QMenu* menu() const { return menu_; }
  QSize sizeHint() const override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void refreshEnabled();

  Settings settings_;
  QMenu* menu_;
  TooltipWait wait_;
  std::unique_ptr<TooltipBubble> bubble_;
};

}  // namespace tavrin
