#include "controls/view/my_icon_text_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QWidgetAction>

#include "controls/view/app_theme.h"
#include "controls/view/composite_button.h"
#include "controls/view/menu_arrow_area.h"
#include "controls/view/menu_item_row.h"

namespace tavrin {

MyIconTextButton::MyIconTextButton(Options options, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("MyIconTextButton"));
  setOptions(std::move(options));
}

MyIconTextButton::~MyIconTextButton() { state_.leave(); }

void MyIconTextButton::setOptions(Options options) {
  options_ = std::move(options);
  if (const std::optional<int> number = state_.setMenuItems(options_.menuItems)) {
    // Measure once the current frame has been drawn; the button may be gone by then.
    QTimer::singleShot(0, this, [this, n = *number] { startMeasuring(n); });
  }
  rebuild();
}

QWidget* MyIconTextButton::buildContent() const {
  const bool hovered = state_.hovered();
  const bool hoverColoured =
      hovered && options_.hoverForegroundColor && IconTextButtonFunc::isEnabled(options_.enabled);
  const QColor foreground = hoverColoured
                                ? *options_.hoverForegroundColor
                                : options_.foregroundColor.value_or(themeColor(theme::colour::buttonForeground));
  auto* content = new QWidget;
  auto* row = new QHBoxLayout(content);
  row->setContentsMargins(theme::size::iconTextButtonLabelInset, 0,
                          IconTextButtonFunc::rightInset(static_cast<bool>(options_.menuItems)), 0);
  row->setSpacing(0);
  const std::optional<IconShape> icon = hovered && options_.hoverIcon ? options_.hoverIcon : options_.icon;
  if (options_.iconPicture) {
    auto* iconLabel = new QLabel(content);
    iconLabel->setPixmap(options_.iconPicture->scaled(theme::size::iconSize, theme::size::iconSize, Qt::KeepAspectRatio,
                                                      Qt::SmoothTransformation));
    row->addWidget(iconLabel);
  } else if (icon) {
    auto* iconLabel = new QLabel(content);
    const bool enabled = IconTextButtonFunc::isEnabled(options_.enabled);
    const QColor colour =
        enabled ? foreground
                : options_.disabledForegroundColor.value_or(themeColor(theme::colour::buttonDisabledForeground));
    iconLabel->setPixmap(IconFactory::pixmap(*icon, colour, theme::size::iconSize));
    row->addWidget(iconLabel);
  }
  auto* label = new QLabel(hovered && options_.hoverText ? *options_.hoverText : options_.text, content);
  label->setObjectName(QStringLiteral("MyIconTextButtonLabel"));
  label->setContentsMargins(4, 0, 4, 0);
  if (hoverColoured) label->setStyleSheet(QStringLiteral("color: %1;").arg(foreground.name(QColor::HexArgb)));
  row->addWidget(label);
  return content;
}

void MyIconTextButton::rebuild() {
  const bool enabled = IconTextButtonFunc::isEnabled(options_.enabled);
  const QColor foreground = options_.foregroundColor.value_or(themeColor(theme::colour::buttonForeground));
  if (button_) {
    // The old button may be running the handler that asked for this rebuild.
    button_->hide();
    button_->deleteLater();
  }
  CompositeButton::Options buttonOptions{
      .backgroundColor = options_.backgroundColor,
      .foregroundColor = options_.foregroundColor,
      .disabledBackgroundColor = options_.disabledBackgroundColor,
      .disabledForegroundColor = options_.disabledForegroundColor,
      .borderColor = options_.borderColor,
      .onPressed = enabled ? options_.onPressed : std::function<void()>{},
      .onHover =
          [this](bool hovered) {
            if (state_.hovered() == hovered) return;
            state_.setHovered(hovered);
            button_->setChild(buildContent());
          },
  };
  // A disabled button still needs an action-less look; an enabled one without action stays disabled.
  if (enabled && !buttonOptions.onPressed) buttonOptions.onPressed = [] {};
  button_ = new CompositeButton(buildContent(), options_.width, options_.height, std::move(buttonOptions), this);
  button_->move(options_.margin.left(), options_.margin.top());
  button_->show();
  if (options_.menuItems) {
    if (!arrow_)
      arrow_ = new MenuArrowArea(
          foreground, [this] { openMenu(); }, this);
    arrow_->setColour(foreground);
    arrow_->setActive(enabled);
    arrow_->setGeometry(options_.margin.left() + options_.width - arrow_->width(), options_.margin.top(),
                        arrow_->width(), options_.height);
    arrow_->show();
    arrow_->raise();
  } else if (arrow_) {
    delete arrow_;
    arrow_ = nullptr;
  }
  setFixedSize(options_.width + options_.margin.left() + options_.margin.right(),
               options_.height + options_.margin.top() + options_.margin.bottom());
}

void MyIconTextButton::startMeasuring(int number) {
  const MenuItemList items = state_.menuItems();
  std::vector<std::optional<int>> widths;
  if (items) {
    // Each entry laid out once, invisibly, at its natural width.
    for (const MenuItem& item : *items) {
      MenuItemRow row(item, std::nullopt);
      row.ensurePolished();
      widths.push_back(row.naturalWidth());
    }
  }
  state_.measured(number, MenuItemFunc::widestWidth(widths));
}

void MyIconTextButton::openMenu() {
  if (options_.onMenuOpen) options_.onMenuOpen();
  if (menu_) menu_->deleteLater();
  menu_ = new QMenu(this);
  menu_->setObjectName(QStringLiteral("MyIconTextButtonMenu"));
  menu_->setAttribute(Qt::WA_DeleteOnClose);
  const MenuItemList items = state_.menuItems();
  if (items) {
    const std::vector<bool> enabled = MenuItemFunc::enabledStates(*items);
    for (std::size_t i = 0; i < items->size(); ++i) {
      const MenuItem& item = (*items)[i];
      auto* row = new MenuItemRow(item, state_.measuredItemWidth(), menu_);
      row->setEnabled(enabled[i]);
      auto* action = new QWidgetAction(menu_);
      action->setDefaultWidget(row);
      menu_->addAction(action);
      connect(row, &MenuItemRow::chosen, menu_, [menu = menu_.data(), run = item.action] {
        menu->close();
        if (run) run();
      });
      if (item.dividerAfter) menu_->addSeparator();
    }
  }
  // Anchored at the arrow and laid out leftwards from its right edge.
  const QSize hint = menu_->sizeHint();
  const QPoint anchor = arrow_->mapToGlobal(QPoint(arrow_->width(), arrow_->height()));
  menu_->popup(QPoint(anchor.x() - hint.width(), anchor.y()));
}

}  // namespace tavrin
