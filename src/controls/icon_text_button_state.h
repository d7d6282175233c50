#pragma once

#include <optional>

#include "controls/menu_item.h"

namespace tavrin {

// What an icon-and-label button keeps across rebuilds: whether the pointer is over it and the
// width its menu entries share. A measurement is started for the first list and for every new
// list object; a result that arrives for an older list, or after the button has gone, is dropped.
class IconTextButtonState {
 public:
  // Gives a measurement number to start, or none when nothing is to be measured (same list
  // object; or an absent or empty list, which clears the width).
  std::optional<int> setMenuItems(MenuItemList items);

  // The result of measurement `number`; none means the measurement failed. Returns whether the
  // button must rebuild.
  bool measured(int number, std::optional<int> width);

  // The button left the screen: later results are dropped.
  void leave() { onScreen_ = false; }

  void setHovered(bool hovered) { hovered_ = hovered; }
  bool hovered() const { return hovered_; }
  std::optional<int> measuredItemWidth() const { return measuredItemWidth_; }
  const MenuItemList& menuItems() const { return items_; }

 private:
  MenuItemList items_;
  bool itemsSet_ = false;
  bool hovered_ = false;
  bool onScreen_ = true;
  std::optional<int> measuredItemWidth_;
  int measurement_ = 0;
};

// The enabling and the inner layout of the icon-and-label button, which the widget follows.
namespace IconTextButtonFunc {
// Only the value true enables the button and its menu arrow.
inline bool isEnabled(std::optional<bool> enabled) { return enabled.value_or(false); }
// The content row's inset on the right: room for the arrow whenever a menu list is given.
int rightInset(bool hasMenuItems);
}  // namespace IconTextButtonFunc

}  // namespace tavrin
