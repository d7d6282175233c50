#include "controls/icon_text_button_state.h"

#include "controls/theme.h"

namespace tavrin {

std::optional<int> IconTextButtonState::setMenuItems(MenuItemList items) {
  if (itemsSet_ && items == items_) return std::nullopt;
  itemsSet_ = true;
  items_ = std::move(items);
  ++measurement_;  // a measurement still running belongs to the old list
  if (!items_ || items_->empty()) {
    measuredItemWidth_.reset();
    return std::nullopt;
  }
  return measurement_;
}

bool IconTextButtonState::measured(int number, std::optional<int> width) {
  if (!onScreen_ || number != measurement_) return false;
  measuredItemWidth_ = width;
  return true;
}

namespace IconTextButtonFunc {
int rightInset(bool hasMenuItems) {
  return hasMenuItems ? theme::size::iconTextButtonMenuInset : theme::size::iconTextButtonLabelInset;
}
}  // namespace IconTextButtonFunc

}  // namespace tavrin
