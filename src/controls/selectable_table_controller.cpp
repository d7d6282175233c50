#include "controls/selectable_table_controller.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "core/app_error.h"
#include "core/text/string_list_search.h"

namespace tavrin {

SelectableTableController::SelectableTableController(QStringList headerNames, std::vector<double> columnWidths,
                                                     SelectionAction onSelected,
                                                     std::optional<int> initialSelectedIndex, std::vector<Row> rows,
                                                     LogSink& log)
    : headerNames_(std::move(headerNames)),
      columnWidths_(std::move(columnWidths)),
      onSelected_(std::move(onSelected)),
      rows_(std::move(rows)),
      log_(log) {
  displayKeys_.resize(rows_.size());
  std::iota(displayKeys_.begin(), displayKeys_.end(), 0);
  if (initialSelectedIndex && *initialSelectedIndex >= 0 && *initialSelectedIndex < std::ssize(rows_)) {
    selectedKey_ = *initialSelectedIndex;
  }
}

std::optional<int> SelectableTableController::rowIndexOf(Key key) const {
  if (key < 0 || key >= std::ssize(rows_)) return std::nullopt;
  return key;
}

std::vector<SelectableTableController::Row> SelectableTableController::displayTableData() {
  std::vector<Row> shown;
  shown.reserve(displayKeys_.size());
  for (Key key : displayKeys_) {
    if (const auto index = rowIndexOf(key)) shown.push_back(rows_[static_cast<std::size_t>(*index)]);
  }
  return shown;
}

std::optional<int> SelectableTableController::selectedIndex() const {
  return selectedKey_ ? rowIndexOf(*selectedKey_) : std::nullopt;
}

std::optional<int> SelectableTableController::displaySelectedIndex() const {
  if (!selectedKey_) return std::nullopt;
  const auto it = std::find(displayKeys_.begin(), displayKeys_.end(), *selectedKey_);
  if (it == displayKeys_.end()) return std::nullopt;
  return static_cast<int>(it - displayKeys_.begin());
}

void SelectableTableController::setDisplaySelectedIndex(std::optional<int> index) {
  if (index && *index >= 0 && *index < std::ssize(displayKeys_)) {
    selectedKey_ = displayKeys_[static_cast<std::size_t>(*index)];
  } else {
    selectedKey_.reset();
  }
  redraw();
  if (onSelected_) onSelected_(selectedIndex());
}

void SelectableTableController::onColumnHeaderTapped(int column) {
  sortStatus_ = TableColumnSortStatus{column, !sortStatus_.isAscending};
  applySearchFilters();
}

void SelectableTableController::applySearchFilters() {
  QStringList firstCells;
  firstCells.reserve(std::ssize(rows_));
  for (const Row& row : rows_) firstCells.append(row.value(0));
  const QStringList matches = StringListSearch(firstCells).searchByQuery(searchText_.qText());
  const std::set<QString> matching(matches.begin(), matches.end());

  std::vector<Key> keys;
  for (Key key = 0; key < std::ssize(rows_); ++key) {
    if (matching.contains(firstCells[key])) keys.push_back(key);
  }

  if (sortStatus_.column) {
    const int column = *sortStatus_.column;
    const bool ascending = sortStatus_.isAscending;
    try {
      for (Key key : keys) {
        if (column < 0 || column >= rows_[static_cast<std::size_t>(key)].size()) {
          throw RangeError("row " + std::to_string(key) + " has no column " + std::to_string(column));
        }
      }
      // Stable, so rows with equal cells keep their data order.
      std::stable_sort(keys.begin(), keys.end(), [&](Key a, Key b) {
        const QString& left = rows_[static_cast<std::size_t>(a)][column];
        const QString& right = rows_[static_cast<std::size_t>(b)][column];
        return ascending ? QString::compare(left, right) < 0 : QString::compare(right, left) < 0;
      });
    } catch (const std::exception& error) {
      log_.error(std::string("SelectableTableController applySearchFilters() ") + error.what());
    }
  }
  displayKeys_ = std::move(keys);
  redraw();
}

void SelectableTableController::trimSearchText() {
  const QString trimmed = searchText_.qText().trimmed();
  if (trimmed != searchText_.qText()) searchText_.setText(trimmed);
}

void SelectableTableController::onSearchTextFieldSubmitted() {
  trimSearchText();
  applySearchFilters();
  searchFocus_.requestFocus();
  searchText_.setSelection(TextSelection::collapsed(static_cast<int>(searchText_.qText().size())));
}

void SelectableTableController::onSearchTextFieldTapOutside() {
  if (!searchFocus_.hasFocus()) return;
  trimSearchText();
  applySearchFilters();
  searchFocus_.unfocus();
}

void SelectableTableController::onSearchTextFieldTapClear() {
  searchText_.setText(QString());
  applySearchFilters();
  searchFocus_.requestFocus();
}

void SelectableTableController::redraw() {
  if (redraw_) redraw_();
}

}  // namespace tavrin
