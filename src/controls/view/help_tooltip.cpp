#include "controls/view/help_tooltip.h"

#include <QPainter>

#include "controls/view/app_theme.h"
#include "controls/view/icon_factory.h"
#include "controls/view/tooltip_bubble.h"

namespace tavrin {

HelpTooltip::HelpTooltip(Clock& clock, const QString& message, int textSize, int iconSize, QWidget* parent)
    : QWidget(parent),
      message_(message),
      textSize_(textSize),
      iconSize_(iconSize),
      wait_(clock, std::chrono::milliseconds(0), [this](bool visible) {
        TooltipBubble::toggle(bubble_, this, visible, message_, TooltipBubble::Look::help, textSize_);
      }) {
  setObjectName(QStringLiteral("HelpTooltip"));
  setFixedSize(iconSize_, iconSize_);
}

HelpTooltip::~HelpTooltip() = default;

void HelpTooltip::enterEvent(QEnterEvent*) { wait_.pointerEntered(); }
void HelpTooltip::leaveEvent(QEvent*) { wait_.pointerLeft(); }

void HelpTooltip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(
      0, 0, IconFactory::pixmap(IconShape::help, themeColor(theme::colour::helpMark), iconSize_, devicePixelRatioF()));
}

}  // namespace tavrin
