#include "controls/view/tooltip_bubble.h"

#include <QScreen>

#include "controls/view/app_theme.h"

namespace tavrin {

namespace {
QString rgba(theme::Argb argb) {
  const QColor c = themeColor(argb);
  return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}
}  // namespace

TooltipBubble::TooltipBubble(const QString& text, Look look, int pointSize) : QLabel(text, nullptr, Qt::ToolTip) {
  using namespace theme;
  setObjectName(look == Look::help ? QStringLiteral("HelpTooltipBubble") : QStringLiteral("TooltipBubble"));
  setFont(themeFont(pointSize));
  setTextFormat(Qt::PlainText);
  setAttribute(Qt::WA_ShowWithoutActivating);
  if (look == Look::help) {
    setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; border: 1px solid %3; border-radius: %4px; "
                                 "padding: %5px; }")
                      .arg(rgba(colour::helpTooltipText), rgba(colour::helpTooltipBackground),
                           rgba(colour::helpTooltipBorder), QString::number(size::helpTooltipRadius),
                           QString::number(size::tooltipPadding)));
  } else {
    setStyleSheet(
        QStringLiteral("QLabel { color: %1; background-color: %2; border-radius: 4px; padding: %3px; }")
            .arg(rgba(colour::tooltipText), rgba(colour::tooltipBackground), QString::number(size::tooltipPadding)));
  }
}

void TooltipBubble::showFor(QWidget* owner) {
  adjustSize();
  const QPoint below = owner->mapToGlobal(QPoint(owner->width() / 2, owner->height() + 4));
  move(below.x() - width() / 2, below.y());
  show();
}

}  // namespace tavrin
