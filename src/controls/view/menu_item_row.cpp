#include "controls/view/menu_item_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "controls/view/app_theme.h"

namespace tavrin {

namespace {
constexpr int kRowHeight = 36;
constexpr int kGap = 24;
}  // namespace

MenuItemRow::MenuItemRow(const MenuItem& item, std::optional<int> sharedWidth, QWidget* parent)
    : QWidget(parent), label_(new QLabel(item.label, this)), shortcut_(new QLabel(item.shortcutText, this)) {
  setObjectName(QStringLiteral("MenuItemRow"));
  setMouseTracking(true);
  setAttribute(Qt::WA_Hover);
  label_->setFont(themeFont(theme::font::menuItemPointSize));
  shortcut_->setFont(themeFont(theme::font::menuItemPointSize));
  QPalette labelPalette = label_->palette();
  labelPalette.setColor(QPalette::WindowText, themeColor(theme::colour::nearBlackText));
  label_->setPalette(labelPalette);
  QPalette shortcutPalette = shortcut_->palette();
  shortcutPalette.setColor(QPalette::WindowText, themeColor(theme::colour::greyText));
  shortcut_->setPalette(shortcutPalette);
  shortcut_->setVisible(!item.shortcutText.isEmpty());
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(theme::size::menuItemPadding, 0, theme::size::menuItemPadding, 0);
  layout->setSpacing(kGap);
  layout->addWidget(label_);
  layout->addStretch(1);
  layout->addWidget(shortcut_);
  setFixedHeight(kRowHeight);
  if (sharedWidth) setFixedWidth(*sharedWidth + 2 * theme::size::menuItemPadding);
}

int MenuItemRow::naturalWidth() const {
  const int shortcut = shortcut_->isVisibleTo(this) ? kGap + shortcut_->sizeHint().width() : 0;
  return label_->sizeHint().width() + shortcut;
}

void MenuItemRow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint())) emit chosen();
}

void MenuItemRow::enterEvent(QEnterEvent*) {
  hovered_ = true;
  update();
}

void MenuItemRow::leaveEvent(QEvent*) {
  hovered_ = false;
  update();
}

void MenuItemRow::paintEvent(QPaintEvent*) {
  if (!hovered_ || !isEnabled()) return;
  QPainter painter(this);
  painter.fillRect(rect(), themeColor(theme::colour::bodyBackground));
}

}  // namespace tavrin
