#include "controls/menu_item.h"

#include <algorithm>

namespace tavrin::MenuItemFunc {

std::vector<bool> enabledStates(const std::vector<MenuItem>& items) {
  std::vector<bool> states;
  states.reserve(items.size());
  for (const MenuItem& item : items) states.push_back(!item.isEnabled || item.isEnabled());
  return states;
}

int widestWidth(const std::vector<std::optional<int>>& measuredWidths) {
  int widest = 0;
  for (const auto& width : measuredWidths) {
    if (width) widest = std::max(widest, *width);
  }
  return widest;
}

}  // namespace tavrin::MenuItemFunc
