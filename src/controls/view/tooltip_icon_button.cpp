#include "controls/view/tooltip_icon_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>

#include "controls/view/app_theme.h"
#include "controls/view/tooltip_bubble.h"

namespace tavrin {

TooltipIconButton::TooltipIconButton(Clock& clock, IconShape icon, const QString& tooltipText,
                                     std::function<void()> action, int buttonSize, Options options, QWidget* parent)
    : QToolButton(parent),
      icon_(icon),
      tooltipText_(tooltipText),
      options_(options),
      wait_(clock, theme::wait::tooltip, [this](bool visible) { showTooltip(visible); }) {
  setObjectName(QStringLiteral("TooltipIconButton"));
  // The icon alone says nothing to a screen reader; its tooltip says what it does.
  setAccessibleName(tooltipText);
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  // The tooltip's wait starts at the first movement over the button.
  setMouseTracking(true);
  setMinimumSize(buttonSize, buttonSize);
  const int iconSize = options_.iconSize.value_or(theme::size::iconSize);
  setIconSize(QSize(iconSize, iconSize));
  const int padding = options_.padding.value_or(4);
  setFixedSize(std::max(buttonSize, iconSize + 2 * padding), std::max(buttonSize, iconSize + 2 * padding));
  setEnabled(options_.enabled);
  if (options_.enabled && action) connect(this, &QToolButton::clicked, this, [action] { action(); });
}

TooltipIconButton::~TooltipIconButton() = default;

QColor TooltipIconButton::currentIconColor() const {
  if (options_.enabled) return options_.iconColor.value_or(themeColor(theme::colour::iconDefault));
  return options_.disabledIconColor.value_or(themeColor(theme::colour::iconDisabled));
}

void TooltipIconButton::showTooltip(bool visible) {
  TooltipBubble::toggle(bubble_, this, visible, tooltipText_, TooltipBubble::Look::standard,
                        theme::font::tooltipPointSize);
}

void TooltipIconButton::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  update();
  QToolButton::enterEvent(event);
}

void TooltipIconButton::leaveEvent(QEvent* event) {
  hovered_ = false;
  wait_.pointerLeft();
  update();
  QToolButton::leaveEvent(event);
}

void TooltipIconButton::mouseMoveEvent(QMouseEvent* event) {
  wait_.pointerMoved();
  QToolButton::mouseMoveEvent(event);
}

void TooltipIconButton::mousePressEvent(QMouseEvent* event) {
  wait_.pressed();
  QToolButton::mousePressEvent(event);
}

void TooltipIconButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal radius = options_.cornerRadius.value_or(std::min(width(), height()) / 2);
  if (hovered_ && options_.hoverElevation > 0) {
    QColor shadow(0, 0, 0, 40);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawRoundedRect(box.translated(0, options_.hoverElevation), radius, radius);
  }
  if (options_.backgroundColor) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(*options_.backgroundColor);
    painter.drawRoundedRect(box, radius, radius);
  }
  if (hovered_ && isEnabled()) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(themeColor(theme::colour::hoverOverlay));
    painter.drawRoundedRect(box, radius, radius);
  }
  const QSize icon = iconSize();
  const QPoint origin((width() - icon.width()) / 2, (height() - icon.height()) / 2);
  painter.drawPixmap(origin, IconFactory::pixmap(icon_, currentIconColor(), icon.width(), devicePixelRatioF()));
}

namespace {
TooltipIconButton::Options headerOptions(bool enabled) {
  TooltipIconButton::Options options;
  options.enabled = enabled;
  options.iconColor = themeColor(theme::colour::headerIconEnabled);
  options.disabledIconColor = themeColor(theme::colour::headerIconDisabled);
  return options;
}
}  // namespace

TooltipHeaderIconButton::TooltipHeaderIconButton(Clock& clock, bool enabled, IconShape icon, const QString& tooltipText,
                                                 std::function<void()> action, QWidget* parent)
    : TooltipIconButton(clock, icon, tooltipText, std::move(action), 5, headerOptions(enabled), parent) {
  setObjectName(QStringLiteral("TooltipHeaderIconButton"));
}

}  // namespace tavrin
