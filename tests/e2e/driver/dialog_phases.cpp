/*
 * Drives the editor's dialogs in four separate walks: exporting a project, closing the window over
 * an open dialog, reading the notices' failure text, and starting with a missing project path.
 * runDialogPhase picks one walk of DialogWalk by the phase name and returns false for other names.
 * Each walk brings up the main page through openMainPage, reports what it saw as "e2e" lines, and
 * ends in closeWindow. Dialogs are held in QPointers where they may be deleted on closing.
 */
#include "dialog_phases.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "window_user.h"

namespace tavrin::e2e {

namespace {

// The class name is compared as text, so the editor's own header is not needed; hidden fields do
// not count.
bool hasBlockField(QWidget& editor) {
  for (auto* field : editor.findChildren<QTextEdit*>()) {
    if (field->inherits("tavrin::TextBlockTextField") && field->isVisible()) return true;
  }
  return false;
}

class DialogWalk {
 public:
  explicit DialogWalk(WindowUser& user) : user_(user) {}

  // Goes through the dialog twice in one session, so the second opening also shows that the first
  // export left the editor usable.
  void exportProject() {
    openMainPage();
    const QString target = qEnvironmentVariable("TAVRIN_E2E_EXPORT");
    const QString name = QStringLiteral("exported");

    // To completion: folder, name, Export, then OK of the result.
    QPointer<QWidget> dialog = openExportProjectDialog();
    chooseFolder(*dialog, target);
    auto* nameField = dialog->findChild<QLineEdit*>(QStringLiteral("ProjectNameField"));
    if (!nameField) throw StepFailed("the export dialog has no project name field");
    user_.click(*nameField);
    // The field may already hold a name; selecting it makes the typed one replace it, as the wait
    // below asks for exactly that name.
    nameField->selectAll();
    user_.typeLatin(*nameField, name);
    user_.waitUntil([&] { return nameField->text() == name; }, QStringLiteral("the typed project name"));
    user_.shot(QStringLiteral("21_export_project_dialog"));
    user_.click(*WindowUser::required(WindowUser::buttonWithText(*dialog, QStringLiteral("エクスポート")),
                                      QStringLiteral("エクスポート")));
    QPointer<QAbstractButton> ok;
    // The condition stores the button as it tests for it, so ok is set when the wait ends. The
    // search is not limited to the export dialog, as the result's OK need not be inside it.
    user_.waitUntil([&] { return (ok = WindowUser::anyButtonWithText(QStringLiteral("OK"))) != nullptr; },
                    QStringLiteral("the export's result"));
    // The project gets a folder of its own name: a target of "/out" gives
    // "/out/exported/exported.vaxoeprojx".
    const QString projectFile =
        QDir(target).filePath(name + QStringLiteral("/") + name + QStringLiteral(".vaxoeprojx"));
    // Checked once without waiting: by the time the result is shown the file has to exist.
    if (!QFileInfo::exists(projectFile)) throw StepFailed(("no exported project " + projectFile).toStdString());
    user_.shot(QStringLiteral("22_export_project_result"));
    user_.click(*ok);
    // A closed dialog may be deleted or just hidden; either one ends the wait.
    user_.waitUntil([&] { return !dialog || !dialog->isVisible(); }, QStringLiteral("the export dialog to close"));
    settle();
    WindowUser::report(QStringLiteral("e2e export-project completed"));

    // Cancelled.
    dialog = openExportProjectDialog();
    user_.click(*WindowUser::required(WindowUser::buttonWithText(*dialog, QStringLiteral("キャンセル")),
                                      QStringLiteral("キャンセル")));
    user_.waitUntil([&] { return !dialog || !dialog->isVisible(); }, QStringLiteral("the cancelled dialog to close"));
    settle();
    WindowUser::report(QStringLiteral("e2e export-project cancelled"));
    closeWindow();
  }

  // Nothing closes the dictionary dialog before the window is closed; that overlap is what this
  // walk is about.
  void closeWithDialogOpen() {
    openMainPage();
    user_.clickMenuItem(QStringLiteral("menuTool"), QStringLiteral("menuItemUserDictionary"));
    user_.waitVisible(QStringLiteral("userDictionaryDialog"));
    // The word list, once its dictionary was registered with the engine again and read.
    user_.waitVisible(QStringLiteral("dictionaryEntryTable"));
    user_.shot(QStringLiteral("31_dictionary_dialog_open"));
    WindowUser::report(QStringLiteral("e2e dialog open"));
    closeWindow();
  }

  void notices() {
    openMainPage();
    user_.clickMenuItem(QStringLiteral("menuHelp"), QStringLiteral("menuItemUpdatesAndNotices"));
    QPointer<QWidget> window = user_.waitVisible(QStringLiteral("InformationWindow"));
    // The maker's server is out of reach here: the fetch fails within its time limit.
    const QString failed = QStringLiteral("更新情報・お知らせを取得できませんでした");
    user_.waitUntil(
        [&] {
          // The text has to match in full and be visible, so a label that is prepared but still
          // hidden does not end the wait.
          for (auto* label : window->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text() == failed) return true;
          }
          return false;
        },
        QStringLiteral("the notices' failure text"));
    WindowUser::report(QStringLiteral("e2e notices told ") + failed);
    settle();
    user_.shot(QStringLiteral("61_information_window_failed"));
    // The header bar is looked up from the top-level window, since it need not lie inside the view
    // that was found. A missing bar and a missing button both reach required() as null.
    QWidget* bar = window->window()->findChild<QWidget*>(QStringLiteral("CustomDialogBar"));
    auto* close = bar ? bar->findChild<QAbstractButton*>() : nullptr;
    user_.click(*WindowUser::required(close, QStringLiteral("of the dialog's header")));
    user_.waitUntil([&] { return !window || !window->isVisible(); }, QStringLiteral("the notices window to close"));
    settle();
    WindowUser::report(QStringLiteral("e2e notices closed"));
    closeWindow();
  }

  // Here the failure dialog has to be answered before openMainPage(), the reverse of the other
  // walks.
  void missingPath() {
    // Over the loading page, before the editor shows.
    QWidget* failure = user_.waitVisible(QStringLiteral("failureDialog"));
    QStringList texts;
    for (auto* label : failure->findChildren<QLabel*>()) texts.append(label->text());
    // Line breaks become spaces to keep the report on one line: the labels "A\nB" and "C" are told
    // as "A B C".
    WindowUser::report(QStringLiteral("e2e told ") +
                       texts.join(QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    user_.shot(QStringLiteral("41_missing_path_failure"));
    // The cast gives null when the named widget is not a button, and required() gets that null.
    auto* yes = qobject_cast<QAbstractButton*>(user_.waitVisible(QStringLiteral("failureDialogOkButton")));
    user_.click(*WindowUser::required(yes, QStringLiteral("of the failure dialog")));
    openMainPage();
    WindowUser::report(QStringLiteral("e2e title ") + user_.mainWindow().windowTitle());
    user_.shot(QStringLiteral("42_missing_path_new_project"));
    closeWindow();
  }

 private:
  void openMainPage() {
    QWidget& editor = user_.openMainPage();
    // The page can be up before its first block is, so the walks go on only when a block's field
    // is visible.
    user_.waitUntil([&] { return hasBlockField(editor); }, QStringLiteral("a block"));
  }

  QWidget* openExportProjectDialog() {
    user_.clickMenuItem(QStringLiteral("menuFile"), QStringLiteral("menuItemExportProjectAs"));
    return user_.waitVisible(QStringLiteral("ExportProjectDialogView"));
  }

  // The browse button's folder picker: the folder typed into its name field, then Enter.
  void chooseFolder(QWidget& dialog, const QString& folder) {
    // The button is looked for under its Japanese label first, then under the English one.
    QAbstractButton* browse = WindowUser::buttonWithText(dialog, QStringLiteral("参照"));
    if (!browse) browse = WindowUser::buttonWithText(dialog, QStringLiteral("Browse"));
    user_.click(*WindowUser::required(browse, QStringLiteral("of the folder field")));
    user_.answerFilePanel(folder);
    // The folder field sits beside its browse button.
    auto* field = browse->parentWidget()->findChild<QLineEdit*>();
    // Compared as directories and not as text, so "/out/" in the field matches "/out".
    user_.waitUntil([&] { return field && QDir(field->text()) == QDir(folder); },
                    QStringLiteral("the chosen folder in the dialog"));
  }

  // A few turns of the event loop, in which a fault of the closing dialog would end the program.
  void settle() {
    // waitUntil calls the condition again and again; the count makes it true at the 21st call,
    // whatever the window shows.
    int turns = 0;
    user_.waitUntil([&] { return ++turns > 20; }, QStringLiteral("the dialogs to settle"));
  }

  void closeWindow() {
    WindowUser::report(QStringLiteral("e2e closing"));
    // No answer to a save question is set up first: the walks here type into dialogs and not into
    // a block.
    user_.mainWindow().close();
  }

  WindowUser& user_;
};

}  // namespace

bool runDialogPhase(const QString& phase, WindowUser& user) {
  // The walk merely stores the reference, so making one for a phase that is not handled here
  // leaves the window alone.
  DialogWalk walk(user);
  if (phase == QStringLiteral("export-project")) {
    walk.exportProject();
  } else if (phase == QStringLiteral("dialog-close")) {
    walk.closeWithDialogOpen();
  } else if (phase == QStringLiteral("missing-path")) {
    walk.missingPath();
  } else if (phase == QStringLiteral("notices")) {
    walk.notices();
  } else {
    return false;
  }
  return true;
}

}  // namespace tavrin::e2e
