#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavrin {

// One entry of a drop-down or popup menu: a label, an optional shortcut text shown on the right,
// the action, an enabled test that is asked each time the menu opens (absent: enabled) and whether
// a divider follows it.
struct MenuItem {
  QString label;
  QString shortcutText;
  std::function<void()> action;
  std::function<bool()> isEnabled;
  bool dividerAfter = false;
};

// A menu's entries. Buttons compare lists by identity: a new list object is a new menu, an equal
// content in a new object included.
using MenuItemList = std::shared_ptr<const std::vector<MenuItem>>;

namespace MenuItemFunc {
// The enabled state of each entry, asking every test now.
std::vector<bool> enabledStates(const std::vector<MenuItem>& items);
// The width every entry shares: the widest of those that could be measured, 0 when none.
int widestWidth(const std::vector<std::optional<int>>& measuredWidths);
}  // namespace MenuItemFunc

}  // namespace tavrin
