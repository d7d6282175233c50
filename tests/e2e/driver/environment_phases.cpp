/*
 * Drives the editor's environment export or import dialog the way a user would, through menu
 * clicks, buttons and file panels. The phase name picks one of two walks, and both build the same
 * zip path from TAVRIN_E2E_EXPORT, so an import expects the file an earlier export left there.
 * Each walk opens its dialog from the File menu, then hands it to a shared ending that waits for
 * the result message, presses OK and waits for the dialog to go. Closing the main window comes
 * last, after the walk's report.
 */
#include "environment_phases.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "window_user.h"

namespace tavrin::e2e {

namespace {

// Matches a label's whole text exactly, line breaks included, and skips hidden windows and labels.
// A message that is only part of a longer label counts as not shown.
bool showsText(const QString& text) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    for (auto* label : window->findChildren<QLabel*>()) {
      if (label->isVisible() && label->text() == text) return true;
    }
  }
  return false;
}

class EnvironmentWalk {
 public:
  explicit EnvironmentWalk(WindowUser& user)
      : user_(user),
        zip_(QDir(qEnvironmentVariable("TAVRIN_E2E_EXPORT")).filePath(QStringLiteral("environment.zip"))) {}

  void exportEnvironment() {
    openMainPage();
    user_.clickMenuItem(QStringLiteral("menuFile"), QStringLiteral("menuItemExportEnvironmentFile"));
    // Held as a QPointer because the dialog may be deleted once it closes; finish() reads a null
    // pointer as closed.
    QPointer<QWidget> dialog = user_.waitVisible(QStringLiteral("ExportEnvironmentFileDialogView"));
    user_.shot(QStringLiteral("51_export_environment_dialog"));
    user_.clickFaceWhenEnabled(*dialog->findChild<QWidget*>(QStringLiteral("ExportEnvironmentFileButton")),
                               QStringLiteral("エクスポート"));
    user_.answerFilePanel(zip_);
    finish(dialog, QStringLiteral("エクスポートが完了しました。"), QStringLiteral("52_export_environment_result"));
    // The success message alone is not enough: the zip must also be on disk, or the walk fails
    // here.
    if (!QFileInfo::exists(zip_)) throw StepFailed(("no environment file " + zip_).toStdString());
    WindowUser::report(QStringLiteral("e2e environment exported"));
    closeWindow();
  }

  void importEnvironment() {
    openMainPage();
    user_.clickMenuItem(QStringLiteral("menuFile"), QStringLiteral("menuItemImportEnvironmentFile"));
    QPointer<QWidget> dialog = user_.waitVisible(QStringLiteral("ImportEnvironmentFileDialogView"));
    // The button is looked up by its Japanese caption first, then by the English one, so either
    // wording works.
    QAbstractButton* browse = WindowUser::buttonWithText(*dialog, QStringLiteral("参照"));
    if (!browse) browse = WindowUser::buttonWithText(*dialog, QStringLiteral("Browse"));
    user_.click(*WindowUser::required(browse, QStringLiteral("of the path field")));
    user_.answerFilePanel(zip_);
    auto* field = browse->parentWidget()->findChild<QLineEdit*>();
    // Import is pressed only after the path field shows exactly the zip path, which proves that
    // the panel's answer reached the dialog.
    user_.waitUntil([&] { return field && field->text() == zip_; }, QStringLiteral("the chosen zip in the dialog"));
    user_.shot(QStringLiteral("53_import_environment_dialog"));
    user_.clickFaceWhenEnabled(*dialog->findChild<QWidget*>(QStringLiteral("ImportEnvironmentFileButton")),
                               QStringLiteral("インポート"));
    user_.waitUntil([] { return showsText(QStringLiteral("現在の設定は上書きされます。\nよろしいですか？")); },
                    QStringLiteral("the overwrite confirmation"));
    user_.shot(QStringLiteral("54_import_environment_confirmation"));
    QPointer<QAbstractButton> ok;
    user_.waitUntil(
        [&] {
          // Only the active window is searched, so an OK in another window is not taken for the
          // confirmation's. Each poll searches again until a visible one turns up.
          for (auto* button : QApplication::activeWindow()->findChildren<QPushButton*>()) {
            if (button->isVisible() && button->text() == QStringLiteral("OK")) ok = button;
          }
          return ok != nullptr;
        },
        QStringLiteral("the confirmation's OK"));
    user_.click(*ok);
    finish(dialog, QStringLiteral("インポートが完了しました。"), QStringLiteral("55_import_environment_result"));
    WindowUser::report(QStringLiteral("e2e environment imported"));
    closeWindow();
  }

 private:
  void openMainPage() { user_.openMainPage(); }

  // The result dialog with `message`, its OK, and the dialog closed after it.
  void finish(const QPointer<QWidget>& dialog, const QString& message, const QString& shot) {
    // The message is awaited before OK is looked for, so the screenshot shows the result and the
    // click cannot come before it.
    user_.waitUntil([&] { return showsText(message); }, QStringLiteral("the result ") + message);
    user_.shot(shot);
    QPointer<QAbstractButton> ok;
    user_.waitUntil([&] { return (ok = WindowUser::anyButtonWithText(QStringLiteral("OK"))) != nullptr; },
                    QStringLiteral("the result's OK"));
    user_.click(*ok);
    // Closed means either deleted, which nulls the QPointer, or merely hidden.
    user_.waitUntil([&] { return !dialog || !dialog->isVisible(); }, QStringLiteral("the dialog to close"));
  }

  void closeWindow() {
    WindowUser::report(QStringLiteral("e2e closing"));
    user_.mainWindow().close();
  }

  WindowUser& user_;
  QString zip_;
};

}  // namespace

bool runEnvironmentPhase(const QString& phase, WindowUser& user) {
  EnvironmentWalk walk(user);
  if (phase == QStringLiteral("environment-export")) {
    walk.exportEnvironment();
  } else if (phase == QStringLiteral("environment-import")) {
    walk.importEnvironment();
  } else {
    return false;
  }
  return true;
}

}  // namespace tavrin::e2e
