#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "controls/focus_node.h"
#include "controls/text_editing_controller.h"
#include "core/log/log_sink.h"

namespace tavrin {

// The sorted column (none before the first header tap) and its direction.
struct TableColumnSortStatus {
  std::optional<int> column;
  bool isAscending = false;

  bool operator==(const TableColumnSortStatus&) const = default;
};

// One table's rows with their selection, sort order and search, apart from drawing. Rows are
// keyed in data order when the controller is made and never change; the selection is held by
// key, so it survives sorting and searching, and the selection action always receives data
// indices. Searching looks at the first column only and runs on Enter, a press outside the
// search field or the clear button, not while typing. UI thread only.
class SelectableTableController {
 public:
  using Row = QStringList;
  using SelectionAction = std::function<void(std::optional<int>)>;

  SelectableTableController(QStringList headerNames, std::vector<double> columnWidths, SelectionAction onSelected,
                            std::optional<int> initialSelectedIndex, std::vector<Row> rows, LogSink& log);

  const QStringList& headerNames() const { return headerNames_; }
  const std::vector<double>& columnWidths() const { return columnWidths_; }
  const TableColumnSortStatus& sortStatus() const { return sortStatus_; }

  const std::vector<Row>& tableData() const { return rows_; }
  std::vector<Row> displayTableData();

  std::optional<int> selectedIndex() const;
  std::optional<int> displaySelectedIndex() const;
  // Selects the row shown at `index` (none when outside the shown rows) and reports its data index.
  void setDisplaySelectedIndex(std::optional<int> index);

  void onColumnHeaderTapped(int column);
  void applySearchFilters();

  void onSearchTextFieldSubmitted();
  void onSearchTextFieldTapOutside();
  void onSearchTextFieldTapClear();

  TextEditingController& searchText() { return searchText_; }
  FocusNode& searchFocus() { return searchFocus_; }

  // Installed by the view each time it draws.
  void setRedrawAction(std::function<void()> redraw) { redraw_ = std::move(redraw); }

 private:
  using Key = int;

  void redraw();
  void trimSearchText();
  std::optional<int> rowIndexOf(Key key) const;

  QStringList headerNames_;
  std::vector<double> columnWidths_;
  SelectionAction onSelected_;
  // Keys are data indices; keeping them apart from shown positions is what the selection needs.
  std::vector<Row> rows_;
  std::vector<Key> displayKeys_;
  std::optional<Key> selectedKey_;
  TableColumnSortStatus sortStatus_;
  TextEditingController searchText_;
  FocusNode searchFocus_;
  LogSink& log_;
  std::function<void()> redraw_;
};

}  // namespace tavrin
