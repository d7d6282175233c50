#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <vector>

#include "characters/add_new_character_controller.h"
#include "characters/view/character_pane_services.h"
#include "platform/task_scope.h"

namespace tavrin {

struct CharacterDialogButtons;
class VoiceTile;

// The add-character dialog's content: the prompt, the installed voices as tiles, "OK" and
// "キャンセル". `close` closes the dialog it is shown in.
class AddNewCharacter : public QWidget {
  Q_OBJECT
 public:
  AddNewCharacter(const CharacterPaneServices& services, std::function<void()> close, QWidget* parent = nullptr);
  ~AddNewCharacter() override;

  // Shows the dialog over the window (60 % of its height; a press outside does not close it) and
  // completes when it has closed.
  static QCoro::Task<void> showDialog(const CharacterPaneServices& services);

  AddNewCharacterController& controller() { return controller_; }
  const std::vector<VoiceTile*>& tiles() const { return tiles_; }
  QWidget* okButton() const;
  QWidget* cancelButton() const;
  QWidget* grid() const { return grid_; }

 private:
  void select(int position);
  void onOk();

  const CharacterPaneServices& services_;
  AddNewCharacterController controller_;
  std::function<void()> close_;
  std::vector<VoiceTile*> tiles_;
  QWidget* grid_ = nullptr;
  std::unique_ptr<CharacterDialogButtons> buttons_;
  TaskScope tasks_;
};

}  // namespace tavrin
