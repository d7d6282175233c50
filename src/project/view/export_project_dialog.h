#pragma once

#include <memory>

#include <QCoro/QCoroTask>
#include <QWidget>

#include "controls/view/custom_dialog.h"
#include "platform/navigator.h"
#include "project/export_project_dialog_controller.h"

namespace tavrin {

class MyIconTextButton;
class PathTextField;
class PathWithBrowseButton;

// The content of the project-folder export dialog: the explanation, the output folder with its
// browse button, the project name and the buttons "エクスポート" and "キャンセル".
class ExportProjectDialogView : public QWidget {
  Q_OBJECT
 public:
  // The view shares the controller with the frame's key actions.
  explicit ExportProjectDialogView(std::shared_ptr<ExportProjectDialogController> controller,
                                   QWidget* parent = nullptr);
  ~ExportProjectDialogView() override;

  PathWithBrowseButton* folderField() const { return folderField_; }
  PathTextField* nameField() const { return nameField_; }
  MyIconTextButton* exportButton() const { return exportButton_; }
  MyIconTextButton* cancelButton() const { return cancelButton_; }

 private:
  void refresh();

  std::shared_ptr<ExportProjectDialogController> keep_;
  ExportProjectDialogController& controller_;
  PathWithBrowseButton* folderField_ = nullptr;
  PathTextField* nameField_ = nullptr;
  MyIconTextButton* exportButton_ = nullptr;
  MyIconTextButton* cancelButton_ = nullptr;
};

// "プロジェクトをエクスポート": shows the dialog for one export and completes when it closes; the
// result dialog and the overwrite alert are shown over it. UI thread only; the clock and the
// navigator must outlive it.
class ExportProjectDialog : public ExportProjectDialogPresenter {
 public:
  ExportProjectDialog(Clock& clock, Navigator& navigator)
      : navigator_(navigator), dialog_(clock), resultDialog_(clock), overwriteDialog_(clock) {}

  QCoro::Task<std::optional<CustomDialogResult>> showDialog(ExportProjectDialogController::Services services,
                                                            ExportProjectDialogController::Config config);

  // The controller of the showing, while the dialog is open.
  ExportProjectDialogController* controller() const { return controller_; }

  // ExportProjectDialogPresenter
  bool isDialogShown() const override;
  void closeDialog(CustomDialogResult result) override;
  QCoro::Task<void> showResultDialog(QString message) override;
  QCoro::Task<void> showOverwriteAlert(QString projectName) override;

 private:
  Navigator& navigator_;
  CustomDialog dialog_;
  CustomDialog resultDialog_;
  CustomDialog overwriteDialog_;
  ExportProjectDialogController* controller_ = nullptr;
};

}  // namespace tavrin
