#include "controls/view/tooltip_bubble.h"

#include "controls/view/app_theme.h"

namespace tavrin {

TooltipBubble::TooltipBubble(const QString& text, Look look, int pointSize) : QLabel(text, nullptr, Qt::ToolTip) {
  using namespace theme;
  setObjectName(look == Look::help ? QStringLiteral("HelpTooltipBubble") : QStringLiteral("TooltipBubble"));
  setFont(themeFont(pointSize));
  setTextFormat(Qt::PlainText);
  setAttribute(Qt::WA_ShowWithoutActivating);
  if (look == Look::help) {
    setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; border: 1px solid %3; border-radius: %4px; "
                                 "padding: %5px; }")
                      .arg(styleSheetColor(colour::helpTooltipText), styleSheetColor(colour::helpTooltipBackground),
                           styleSheetColor(colour::helpTooltipBorder), QString::number(size::helpTooltipRadius),
                           QString::number(size::tooltipPadding)));
  } else {
    setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; border-radius: 4px; padding: %3px; }")
                      .arg(styleSheetColor(colour::tooltipText), styleSheetColor(colour::tooltipBackground),
                           QString::number(size::tooltipPadding)));
  }
}

void TooltipBubble::showFor(QWidget* owner) {
  adjustSize();
  const QPoint below = owner->mapToGlobal(QPoint(owner->width() / 2, owner->height() + 4));
  move(below.x() - width() / 2, below.y());
  show();
}

}  // namespace tavrin

namespace tavrin {

void TooltipBubble::toggle(std::unique_ptr<TooltipBubble>& bubble, QWidget* owner, bool visible, const QString& text,
                           Look look, int pointSize) {
  if (visible && !text.isEmpty()) {
    if (!bubble) bubble = std::make_unique<TooltipBubble>(text, look, pointSize);
    bubble->showFor(owner);
  } else if (bubble) {
    bubble->hide();
  }
}

}  // namespace tavrin
