#pragma once

#include <QString>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tavrin {

// Where an entry's content sits in its row; start and end follow the text direction.
enum class DropdownItemAlignment { start, center, end };

// One entry of a drop-down: its value (which may be none), its text, whether it can be chosen, where
// it sits in its row, and the tooltip its row shows in the open menu (empty: none). A disabled entry
// is drawn greyed in the menu and ignores clicks and keys there.
template <typename T>
struct MyDropdownMenuItem {
  std::optional<T> value;
  QString text;
  bool enabled = true;
  DropdownItemAlignment alignment = DropdownItemAlignment::start;
  QString tooltip = {};

  bool operator==(const MyDropdownMenuItem&) const = default;
};

// What the closed button shows for one entry when its user builds the faces itself
// (`selectedItemBuilder`): a text and, when given, the width of the box it is cut to with an ellipsis.
struct MyDropdownSelectedItem {
  QString text;
  std::optional<int> width;

  bool operator==(const MyDropdownSelectedItem&) const = default;
};

// The chosen value of an open menu, so that choosing an entry whose value is none can be told
// from a dismissal (which gives no result at all).
template <typename T>
struct DropdownRouteResult {
  std::optional<T> result;
  bool operator==(const DropdownRouteResult&) const = default;
};

// The rules of the drop-down button apart from drawing: enabling, which entry is selected, and
// what a choice in the open menu reports. The button never changes the value itself; its user
// calls `update` with the new arguments. UI thread only.
template <typename T>
class MyDropdownButtonController {
 public:
  using OnChanged = std::function<void(const std::optional<T>&)>;

  MyDropdownButtonController(std::vector<MyDropdownMenuItem<T>> items, OnChanged onChanged, std::optional<T> value) {
    update(std::move(items), std::move(onChanged), std::move(value));
  }

  // New arguments from the user's rebuild; the selection is worked out again.
  void update(std::vector<MyDropdownMenuItem<T>> items, OnChanged onChanged, std::optional<T> value) {
    items_ = std::move(items);
    onChanged_ = std::move(onChanged);
    value_ = std::move(value);
    updateSelectedIndex();
  }

  const std::vector<MyDropdownMenuItem<T>>& items() const { return items_; }
  const std::optional<T>& value() const { return value_; }

  // Enabled exactly when there are entries and someone listens for the choice.
  bool isEnabled() const { return !items_.empty() && static_cast<bool>(onChanged_); }

  std::optional<int> selectedIndex() const { return selectedIndex_; }

  // The entry that the open menu places over the button: the selected one, else the first.
  int menuSelectedPosition() const { return selectedIndex_.value_or(0); }

  // A closed menu: a choice reports its value (also when it is the selected one already);
  // a dismissal (no result) reports nothing.
  void onMenuClosed(const std::optional<DropdownRouteResult<T>>& result) {
    if (!result || !isEnabled()) return;
    onChanged_(result->result);
  }

  bool isItemEnabled(int index) const {
    return index >= 0 && index < static_cast<int>(items_.size()) && items_[static_cast<std::size_t>(index)].enabled;
  }

  // A choice of the entry at `index` of the open menu; a disabled entry cannot be chosen.
  void choose(int index) {
    if (!isItemEnabled(index)) return;
    onMenuClosed(DropdownRouteResult<T>{items_[static_cast<std::size_t>(index)].value});
  }

 private:
  void updateSelectedIndex() {
    const bool noneListed = std::any_of(items_.begin(), items_.end(), [](const auto& item) { return !item.value; });
    if (items_.empty() || (!value_ && !noneListed)) {
      selectedIndex_.reset();
      return;
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].value == value_) {
        selectedIndex_ = static_cast<int>(i);
        return;
      }
    }
    // No entry matches: the button keeps showing what it showed before.
  }

  std::vector<MyDropdownMenuItem<T>> items_;
  OnChanged onChanged_;
  std::optional<T> value_;
  std::optional<int> selectedIndex_;
};

}  // namespace tavrin
