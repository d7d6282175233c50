#pragma once

#include <QColor>
#include <QToolButton>
#include <functional>
#include <memory>
#include <optional>

#include "controls/tooltip_wait.h"
#include "controls/view/icon_factory.h"

namespace tavrin {

class TooltipBubble;

// A flat icon button with a tooltip shown after the pointer rests on it for 500 ms; after a click
// the tooltip stays away until the pointer has left. When not enabled its action is dropped and
// the icon takes the disabled colour. It never takes the focus by itself.
class TooltipIconButton : public QToolButton {
  Q_OBJECT
 public:
  struct Options {
    bool enabled = true;
    std::optional<QColor> iconColor;
    std::optional<QColor> disabledIconColor;
    std::optional<int> iconSize;
    std::optional<QColor> backgroundColor;
    std::optional<int> cornerRadius;  // the button's outline; none: the flat default
    int hoverElevation = 0;
    std::optional<int> padding;
  };

  TooltipIconButton(Clock& clock, IconShape icon, const QString& tooltipText, std::function<void()> action,
                    int buttonSize, Options options, QWidget* parent = nullptr);
  TooltipIconButton(Clock& clock, IconShape icon, const QString& tooltipText, std::function<void()> action,
                    int buttonSize, QWidget* parent = nullptr)
      : TooltipIconButton(clock, icon, tooltipText, std::move(action), buttonSize, Options{}, parent) {}
  ~TooltipIconButton() override;

  bool isTooltipVisible() const { return wait_.isVisible(); }
  QColor currentIconColor() const;

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void showTooltip(bool visible);

  IconShape icon_;
  QString tooltipText_;
  Options options_;
  TooltipWait wait_;
  std::unique_ptr<TooltipBubble> bubble_;
  bool hovered_ = false;
};

// The app bar's variant: light icons when enabled, mid-grey ones when not; the button takes the
// size of its icon and inner margin.
class TooltipHeaderIconButton : public TooltipIconButton {
  Q_OBJECT
 public:
  TooltipHeaderIconButton(Clock& clock, bool enabled, IconShape icon, const QString& tooltipText,
                          std::function<void()> action, QWidget* parent = nullptr);
};

}  // namespace tavrin
