#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

#include "characters/view/character_pane_services.h"
#include "platform/task_scope.h"

namespace tavrin {

class MyIconTextButton;

// The pane's menu: New, Duplicate and Delete, each enabled by the menu controller's rules. Every action
// first stops playback. Delete asks "ユーザーキャラクターを削除しますか。" in the question alert (the same
// one the Delete Character command shows): Yes deletes, any other answer changes nothing; a delete
// that fails shows the error alert with the reason.
class CharacterListMenu : public QWidget {
  Q_OBJECT
 public:
  explicit CharacterListMenu(const CharacterPaneServices& services, QWidget* parent = nullptr);
  ~CharacterListMenu() override;

  MyIconTextButton* newButton() const { return new_; }
  MyIconTextButton* duplicateButton() const { return duplicate_; }
  MyIconTextButton* deleteButton() const { return delete_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();
  QCoro::Task<void> onNew();
  QCoro::Task<void> onDuplicate();
  QCoro::Task<void> onDelete();

  const CharacterPaneServices& services_;
  MyIconTextButton* new_;
  MyIconTextButton* duplicate_;
  MyIconTextButton* delete_;
  // Ends with the widget: an action resumed after a stop or an answer does nothing once the pane is gone.
  TaskScope tasks_;
};

}  // namespace tavrin
