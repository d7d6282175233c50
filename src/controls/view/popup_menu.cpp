#include "controls/view/popup_menu.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "controls/view/app_theme.h"
#include "controls/view/tooltip_bubble.h"

namespace tavrin {

PopupMenu::PopupMenu(Clock& clock, Settings settings, QWidget* parent)
    : QWidget(parent),
      settings_(std::move(settings)),
      menu_(new QMenu(this)),
      wait_(clock, theme::wait::tooltip, [this](bool visible) {
        TooltipBubble::toggle(bubble_, this, visible, settings_.tooltipText, TooltipBubble::Look::standard,
                              theme::font::tooltipPointSize);
      }) {
  setObjectName(QStringLiteral("PopupMenu"));
  // The tooltip's wait starts at the first movement over the button.
  setMouseTracking(true);
  menu_->setObjectName(QStringLiteral("PopupMenuList"));
  menu_->setFont(themeFont(theme::font::menuItemPointSize));
  menu_->setStyleSheet(
      QStringLiteral("QMenu { border-radius: %1px; } QMenu::item { padding: 4px 16px; }").arg(settings_.cornerRadius));
  for (const MenuItem& entry : settings_.entries) {
    QAction* action = menu_->addAction(entry.label);
    if (entry.action) connect(action, &QAction::triggered, this, [run = entry.action] { run(); });
  }
  connect(menu_, &QMenu::aboutToShow, this, &PopupMenu::refreshEnabled);
  setFixedSize(sizeHint());
}

PopupMenu::~PopupMenu() = default;

QSize PopupMenu::sizeHint() const { return QSize(settings_.iconBoxWidth, std::max(theme::size::iconSize + 8, 32)); }

void PopupMenu::refreshEnabled() {
  const std::vector<bool> enabled = MenuItemFunc::enabledStates(settings_.entries);
  const QList<QAction*> actions = menu_->actions();
  for (qsizetype i = 0; i < actions.size() && i < static_cast<qsizetype>(enabled.size()); ++i) {
    actions[i]->setEnabled(enabled[static_cast<std::size_t>(i)]);
  }
}

void PopupMenu::open() {
  wait_.pressed();
  menu_->popup(mapToGlobal(QPoint(0, height()) + settings_.offset));
}

void PopupMenu::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) open();
}

void PopupMenu::mouseMoveEvent(QMouseEvent*) { wait_.pointerMoved(); }
void PopupMenu::leaveEvent(QEvent*) { wait_.pointerLeft(); }

void PopupMenu::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int size = theme::size::iconSize;
  const QColor colour = settings_.iconColor.isValid() ? settings_.iconColor : themeColor(theme::colour::iconDefault);
  painter.drawPixmap((width() - size) / 2, (height() - size) / 2,
                     IconFactory::pixmap(settings_.icon, colour, size, devicePixelRatioF()));
}

}  // namespace tavrin
