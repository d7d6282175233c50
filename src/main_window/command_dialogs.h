#pragma once

#include <functional>

#include <QCoro/QCoroTask>

namespace tavrin {

// The dialogs the user commands open over the main window. Each completes when its dialog has
// closed. UI thread only.
class CommandDialogs {
 public:
  virtual ~CommandDialogs() = default;

  // A dialog or another screen lies over the main page.
  virtual bool isDialogOpen() const = 0;
  // The user dictionary editor in the common dialog frame.
  virtual QCoro::Task<void> showUserDictionaryDialog() = 0;
  // Asks whether to delete the user character. "Yes" runs `onYes` and then closes the alert; "No"
  // or a press outside closes it. Completes at once when the main window is gone.
  virtual QCoro::Task<void> confirmCharacterDeletion(std::function<void()> onYes) = 0;
  // The add-new-character dialog in a modal alert that a press outside does not close.
  virtual QCoro::Task<void> showAddNewCharacterDialog() = 0;
};

}  // namespace tavrin
