#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

class QAbstractButton;
class QTextEdit;
class QWidget;

namespace tavrin::e2e {

// A step of the walk that did not come about; the driver reports it and ends the program.
class StepFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Works the running editor the way a user does: finds what is on screen by object name or by the
// text it shows, and sends it the mouse clicks, key presses and input-method commits a person's
// hands and input method would. Runs inside the program, over the real X display.
class WindowUser {
 public:
  // `shots` is the folder of the screenshots ("" takes none).
  WindowUser(QWidget& mainWindow, QString shots);

  QWidget& mainWindow() const { return mainWindow_; }

  // The visible widget of that object name in any visible window, or null.
  static QWidget* visible(const QString& objectName);
  // As `visible`, waiting until it shows; throws when it never does.
  QWidget* waitVisible(const QString& objectName, int timeoutMs = kTimeoutMs);
  // The visible button showing `text` (a push button's text, or the label of one of the editor's
  // icon-and-text buttons) inside `scope`, or null.
  static QAbstractButton* buttonWithText(QWidget& scope, const QString& text);
  // The clickable face of one of the editor's icon-and-text buttons.
  static QAbstractButton* faceOf(QWidget& iconTextButton);
  // `buttonWithText` in any visible window.
  static QAbstractButton* anyButtonWithText(const QString& text);
  // `button`, or StepFailed naming `what` when there is none.
  static QAbstractButton* required(QAbstractButton* button, const QString& what);

  // Processes events until `done` holds; throws with `what` once `timeoutMs` has passed, or at once
  // when the editor shows its fatal-error dialog. The timeout only ends a walk that went wrong.
  void waitUntil(const std::function<bool()>& done, const QString& what, int timeoutMs = kTimeoutMs);

  void click(QWidget& widget);
  // A click on the face of one of the editor's icon-and-text buttons once it takes input; the face is
  // looked up again until then, since the button builds a new one whenever its look changes.
  void clickFaceWhenEnabled(QWidget& iconTextButton, const QString& what);
  // What a Japanese input method sends for one converted phrase: the reading as preedit text, then
  // the converted text committed.
  void commit(QWidget& field, const QString& reading, const QString& converted);
  void keyClick(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Latin text, key by key.
  void typeLatin(QWidget& widget, const QString& text);
  // Answers the host's file or folder panel: `path` pasted whole into its name field, as an input method
  // commits it (typed key by key, the panel goes into each folder as its "/" arrives), then Enter.
  void answerFilePanel(const QString& path);
  // Opens the menu `menuName` of the menu bar with the mouse and clicks its item `itemName` once it
  // is enabled, taking the screenshot "menu_<itemName>" of the open menu first.
  void clickMenuItem(const QString& menuName, const QString& itemName);

  // Closes the user dictionary dialog with its bar's close button and waits for it to go.
  void closeUserDictionaryDialog();

  // Saves a picture of the whole X screen as `name`.png in the screenshot folder.
  void shot(const QString& name);

  // Writes one line for the test that started the program.
  static void report(const QString& line);

  // The texts of the blocks stored in the project file `project`; empty when it cannot be read.
  static QStringList savedTexts(const QString& project);

  // From now on a save question (a fault after a save) is reported and answered with discard.
  void answerSaveQuestionsWithDiscard();

  // Waits for the main page with the window active and gives back the text editor.
  QWidget& openMainPage();
  // Types `folderPath` into the folder field of the export dialog `dialog` and confirms it with Return.
  void typeExportFolder(QWidget& dialog, const QString& folderPath);

  // Once the main page shows the one editable block of a new project, with the window active:
  // clicks the block's field and gives it back once it has the focus.
  QTextEdit& focusOnlyBlock();
  // The tuning bar's export, by the naming rule, into the folder `folderPath` (made when missing):
  // the folder typed into the export dialog, then "書き出しを実行"; waits for one WAV and one label file
  // there and for the export to end.
  void exportFromTuningBar(const QString& folderPath);
  // File > Save, then closes the window once the title has lost its unsaved mark; a save question
  // at closing is then a fault.
  void saveAndClose();

  static constexpr int kTimeoutMs = 60000;

 private:
  QWidget& mainWindow_;
  QString shots_;
};

}  // namespace tavrin::e2e
