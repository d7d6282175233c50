#pragma once

#include <QWidget>

#include "controls/selectable_table_controller.h"

class QScrollArea;

namespace tavrin {

class SearchTextField;

// The table view over a SelectableTableController: search field, header row with sort arrows,
// and the shown rows in a scrolling list. It holds nothing of its own; every redraw reads the
// controller.
class SelectableTable : public QWidget {
  Q_OBJECT
 public:
  static constexpr int rowHeight = 40;

  // `controller` must outlive the table.
  SelectableTable(SelectableTableController& controller, const QString& searchHint, QWidget* parent = nullptr);
  ~SelectableTable() override;

  SearchTextField* searchField() const { return search_; }
  QWidget* header() const { return header_; }
  QWidget* rows() const { return rows_; }
  QScrollArea* scrollArea() const { return scroll_; }

  // Where header `column` lies, in the header's coordinates.
  QRect headerRect(int column) const;
  // Where shown row `row` lies, in the rows' coordinates.
  QRect rowRect(int row) const;

 private:
  void redraw();

  SelectableTableController& controller_;
  SearchTextField* search_;
  QWidget* header_;
  QWidget* rows_;
  QScrollArea* scroll_;
};

}  // namespace tavrin
