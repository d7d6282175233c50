#pragma once

#include <QColor>
#include <QMargins>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "controls/icon_text_button_state.h"
#include "controls/theme.h"
#include "controls/view/icon_factory.h"

#include <QMenu>

namespace tavrin {

class CompositeButton;
class MenuArrowArea;

// An icon-and-label button, optionally split with a drop-down menu at its right end whose
// entries share the width of the widest one (measured once the button is on screen, again for
// every new list). Only `enabled` true enables the button and its arrow.
class MyIconTextButton : public QWidget {
  Q_OBJECT
 public:
  struct Options {
    QString text;
    std::optional<IconShape> icon;
    std::optional<QString> hoverText;
    std::optional<IconShape> hoverIcon;
    int height = theme::size::iconTextButtonHeight;
    int width = theme::size::iconTextButtonWidth;
    std::optional<QColor> backgroundColor;
    std::optional<QColor> foregroundColor;
    std::optional<QColor> borderColor;
    std::optional<QColor> disabledBackgroundColor;
    std::optional<QColor> disabledForegroundColor;
    // The colour of the text and the icon under the pointer; none: as without the pointer.
    std::optional<QColor> hoverForegroundColor;
    // A picture in place of the icon shape (drawn at the icon's size), such as a voice's icon.
    std::optional<QPixmap> iconPicture;
    std::optional<bool> enabled;
    std::function<void()> onPressed;
    MenuItemList menuItems;  // none: no arrow
    std::function<void()> onMenuOpen;
    QMargins margin{theme::size::iconTextButtonMargin, 0, theme::size::iconTextButtonMargin, 0};
  };

  explicit MyIconTextButton(Options options, QWidget* parent = nullptr);
  ~MyIconTextButton() override;

  // A rebuild with new options; hover and the measured width are kept.
  void setOptions(Options options);

  CompositeButton* mainButton() const { return button_; }
  MenuArrowArea* arrow() const { return arrow_; }
  QMenu* menu() const { return menu_; }
  std::optional<int> measuredItemWidth() const { return state_.measuredItemWidth(); }
  bool isHovered() const { return state_.hovered(); }

 private:
  void rebuild();
  QWidget* buildContent() const;
  void startMeasuring(int number);
  void openMenu();

  Options options_;
  IconTextButtonState state_;
  CompositeButton* button_ = nullptr;
  MenuArrowArea* arrow_ = nullptr;
  QPointer<QMenu> menu_;
};

}  // namespace tavrin
