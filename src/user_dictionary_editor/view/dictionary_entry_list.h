#pragma once

#include <QWidget>
#include <memory>

#include "controls/selectable_table_controller.h"
#include "user_dictionary_editor/dictionary_tab_page.h"

namespace tavrin {

class DictionaryListButton;
class SelectableTable;

// The list page's table and buttons: the entries with search and sort, "削除" at the left, "新規登録"
// and "編集" at the right. Made anew for each list page; its table keeps its own search, sort and
// highlighted row while the page lives, and the table's scroll offset is kept in the list controller.
class DictionaryEntryList : public QWidget {
  Q_OBJECT
 public:
  // `page` must outlive the widget.
  explicit DictionaryEntryList(DictionaryTabPage& page, QWidget* parent = nullptr);
  ~DictionaryEntryList() override;

  // Enables the buttons as the page's selection and deletes allow.
  void refreshButtons();

  SelectableTable* table() const { return table_; }
  DictionaryListButton* deleteButton() const { return delete_; }
  DictionaryListButton* newRegistrationButton() const { return new_; }
  DictionaryListButton* editButton() const { return edit_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  DictionaryTabPage& page_;
  std::unique_ptr<SelectableTableController> tableController_;
  SelectableTable* table_;
  DictionaryListButton* delete_;
  DictionaryListButton* new_;
  DictionaryListButton* edit_;
  // The stored offset is written back only once it has been restored into the new table.
  bool offsetRestored_ = false;
};

}  // namespace tavrin
