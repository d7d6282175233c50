#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <memory>

#include "characters/view/character_pane_services.h"
#include "controls/view/custom_dialog.h"

namespace tavrin {

class MyIconTextButton;

// The pane's menu: New, Duplicate and Delete, each enabled by the menu controller's rules. Every action
// first stops playback. Delete asks "ユーザーキャラクターを削除しますか。" in a dialog: Yes deletes and
// closes it, No or a press outside closes it and changes nothing.
class CharacterListMenu : public QWidget {
  Q_OBJECT
 public:
  explicit CharacterListMenu(const CharacterPaneServices& services, QWidget* parent = nullptr);
  ~CharacterListMenu() override;

  MyIconTextButton* newButton() const { return new_; }
  MyIconTextButton* duplicateButton() const { return duplicate_; }
  MyIconTextButton* deleteButton() const { return delete_; }
  // The confirmation's frame while it is shown.
  CustomDialog& confirmDialog() { return *confirm_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();
  QCoro::Task<void> onNew();
  QCoro::Task<void> onDuplicate();
  QCoro::Task<void> onDelete();

  const CharacterPaneServices& services_;
  // Shared with the open confirmation, which may outlive the menu.
  std::shared_ptr<CustomDialog> confirm_;
  MyIconTextButton* new_;
  MyIconTextButton* duplicate_;
  MyIconTextButton* delete_;
  // Ends with the widget, so that an action resumed after a stop does nothing once the pane is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tavrin
