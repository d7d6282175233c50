#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include "project/file_action.h"

namespace tavrin {

// What the project controller shows on the main page: the loading overlay, its dialogs and the
// redraw of the editor's views. The main page backs it with the navigator; tests script it. UI thread
// only.
class ProjectScreen {
 public:
  virtual ~ProjectScreen() = default;

  // Whether the page that anchors the dialogs still exists.
  virtual bool isMounted() const = 0;
  virtual void showLoading() = 0;
  virtual void hideLoading() = 0;
  // Redraws the main editor's views.
  virtual void rebuildWidgets() = 0;
  // The one-button failure dialog with `message` as its title; completes when it is closed.
  virtual QCoro::Task<void> showFailureDialog(QString message) = 0;
  // The question whether to save the edits of `subject` (see FileActionTexts); `cancel` when it is
  // closed without an answer.
  virtual QCoro::Task<FileAction> showConfirmSave(QString subject) = 0;
};

}  // namespace tavrin
