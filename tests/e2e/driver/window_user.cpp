/*
 * Finds the editor's widgets by object name or text and sends them mouse, key and input-method
 * events from inside the same process. waitUntil carries the rest: it keeps the event loop turning
 * while it polls a condition, and turns a timeout or the fatal-error dialog into StepFailed. The
 * larger steps, such as exporting or saving and closing, are chains of finding a widget, acting on
 * it and waiting for the effect. Widgets may be rebuilt or deleted while events run, so they are
 * looked up again in each poll or held in a QPointer where that matters.
 */
#include "window_user.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>

namespace tavrin::e2e {

namespace {

// Qt also calls a widget visible when other windows cover it, so this does not promise that it can
// be seen.
bool isShown(const QWidget& widget) { return widget.isVisible() && !widget.window()->isHidden(); }

}  // namespace

// Keeps a reference, so the main window has to outlive this object.
WindowUser::WindowUser(QWidget& mainWindow, QString shots) : mainWindow_(mainWindow), shots_(std::move(shots)) {}

// The first match wins, and the order of the windows is not fixed, so a name shown twice may give
// either widget. A window's own name is tried before its children.
QWidget* WindowUser::visible(const QString& objectName) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    if (window->objectName() == objectName) return window;
    // The children can include dialogs that are windows of their own and hidden, hence the second
    // check on each match.
    for (QWidget* found : window->findChildren<QWidget*>(objectName)) {
      if (isShown(*found)) return found;
    }
  }
  return nullptr;
}

QWidget* WindowUser::waitVisible(const QString& objectName, int timeoutMs) {
  QWidget* found = nullptr;
  // The last poll leaves its match in `found`; a wait that fails throws, so the result is not
  // null.
  waitUntil([&] { return (found = visible(objectName)) != nullptr; }, objectName + QStringLiteral(" to show"),
            timeoutMs);
  return found;
}

// Push buttons are tried first and win over an icon-and-text button of the same text. The text
// must match whole. For the second kind the face is returned, as that is the part to click.
QAbstractButton* WindowUser::buttonWithText(QWidget& scope, const QString& text) {
  for (auto* button : scope.findChildren<QPushButton*>()) {
    if (isShown(*button) && button->text() == text) return button;
  }
  for (auto* iconTextButton : scope.findChildren<QWidget*>(QStringLiteral("MyIconTextButton"))) {
    if (!isShown(*iconTextButton)) continue;
    // The label is not shown itself: the button paints it.
    for (auto* label : iconTextButton->findChildren<QLabel*>(QStringLiteral("MyIconTextButtonLabel"))) {
      if (label->text() == text) return faceOf(*iconTextButton);
    }
  }
  return nullptr;
}

QAbstractButton* WindowUser::anyButtonWithText(const QString& text) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    if (QAbstractButton* button = buttonWithText(*window, text)) return button;
  }
  return nullptr;
}

// Hands the pointer back so that a lookup can be wrapped in place, as in click(*required(...)).
QAbstractButton* WindowUser::required(QAbstractButton* button, const QString& what) {
  if (!button) throw StepFailed(("no button " + what).toStdString());
  return button;
}

QAbstractButton* WindowUser::faceOf(QWidget& iconTextButton) {
  // The face is built again whenever the button's look changes; the old one is hidden first.
  for (auto* face : iconTextButton.findChildren<QAbstractButton*>()) {
    // isHidden asks about the face alone: a face inside a page that is hidden at the moment still
    // counts. Callers that need it on screen test that as well.
    if (!face->isHidden()) return face;
  }
  return nullptr;
}

void WindowUser::waitUntil(const std::function<bool()>& done, const QString& what, int timeoutMs) {
  QString fatal;
  const bool came = QTest::qWaitFor(
      [&] {
        // Looked for before `done` in each poll, so a fatal error ends the wait even when the
        // condition holds too. Returning true only stops the polling; `fatal` tells the two
        // outcomes apart afterwards.
        if (QWidget* dialog = visible(QStringLiteral("FatalErrorDialog"))) {
          auto* body = dialog->findChild<QLabel*>(QStringLiteral("FatalErrorBody"));
          // An empty `fatal` means that no dialog was seen, so a dialog without its body label
          // needs a text of its own.
          fatal = body ? body->text() : QStringLiteral("(no text)");
          return true;
        }
        return done();
      },
      timeoutMs);
  if (!fatal.isEmpty()) throw StepFailed(("the fatal-error dialog showed: " + fatal).toStdString());
  if (!came) throw StepFailed(("waited in vain for " + what).toStdString());
}

// Hits the centre, (49, 19) for a widget of 100 by 40, and does not wait for any effect; callers
// follow it with waitUntil.
void WindowUser::click(QWidget& widget) {
  QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, widget.rect().center());
}

void WindowUser::clickFaceWhenEnabled(QWidget& iconTextButton, const QString& what) {
  QAbstractButton* face = nullptr;
  waitUntil(
      [&] {
        // The face from the poll that succeeds is clicked before further events run, so it cannot
        // have been replaced in between.
        face = faceOf(iconTextButton);
        return face && face->isEnabled() && isShown(*face);
      },
      what + QStringLiteral(" to take input"));
  click(*face);
}

void WindowUser::closeUserDictionaryDialog() {
  QWidget* bar = waitVisible(QStringLiteral("CustomDialogBar"));
  QAbstractButton* close = nullptr;
  // With several visible buttons of this class in the bar, the last one found is taken.
  for (auto* button : bar->findChildren<QAbstractButton*>()) {
    if (button->isVisible() && button->inherits("tavrin::TooltipIconButton")) close = button;
  }
  click(*required(close, QStringLiteral("closing the dictionary dialog")));
  // Asks by name instead of keeping a pointer, so it does not matter whether the dialog is hidden
  // or deleted.
  waitUntil([] { return visible(QStringLiteral("userDictionaryDialog")) == nullptr; },
            QStringLiteral("the dictionary dialog to close"));
}

// sendEvent delivers at once, so the field has handled both events on return. The commit takes the
// place of the preedit text and of any selection.
void WindowUser::commit(QWidget& field, const QString& reading, const QString& converted) {
  QInputMethodEvent preedit(reading, {});
  QApplication::sendEvent(&field, &preedit);
  QInputMethodEvent done;
  done.setCommitString(converted);
  QApplication::sendEvent(&field, &done);
}

void WindowUser::answerFilePanel(const QString& path) {
  QPointer<QFileDialog> panel;
  waitUntil(
      [&] {
        // Looked up through the active modal widget, so a panel that is not modal, or not a
        // QFileDialog, is not found.
        panel = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        return panel && panel->isVisible();
      },
      QStringLiteral("the file panel"));
  auto* name = panel->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (!name) throw StepFailed("the file panel has no name field");
  click(*name);
  // Selected first so that the commit replaces a name the panel has filled in.
  name->selectAll();
  commit(*name, QString(), path);
  keyClick(*name, Qt::Key_Return);
  waitUntil([&] { return !panel || !panel->isVisible(); }, QStringLiteral("the file panel to close"));
}

void WindowUser::keyClick(QWidget& widget, int key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(&widget, static_cast<Qt::Key>(key), modifiers);
}

// QTest sends each character as a Latin-1 key, so kana and kanji have to go through commit.
void WindowUser::typeLatin(QWidget& widget, const QString& text) { QTest::keyClicks(&widget, text); }

void WindowUser::shot(const QString& name) {
  if (shots_.isEmpty()) return;
  QDir().mkpath(shots_);
  // Paints what the last events changed; the grab is a request on the same X connection as the
  // drawing, so the server has drawn it by then.
  QApplication::processEvents();
  QScreen* screen = QGuiApplication::primaryScreen();
  // Window 0 stands for the whole screen, which takes in menus and dialogs too. A picture that
  // cannot be saved is only noted and does not end the walk.
  if (!screen->grabWindow(0).save(QDir(shots_).filePath(name + QStringLiteral(".png")))) {
    report(QStringLiteral("e2e note cannot save the screenshot ") + name);
  }
}

QStringList WindowUser::savedTexts(const QString& project) {
  QFile file(project);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // Broken JSON or a missing "textblocks" gives an empty array and so an empty list. A block
  // without a text adds an empty string, which keeps the list in step with the blocks.
  const QJsonArray blocks =
      QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("textblocks")).toArray();
  QStringList texts;
  for (const auto& block : blocks) texts.append(block.toObject().value(QStringLiteral("text")).toString());
  return texts;
}

void WindowUser::answerSaveQuestionsWithDiscard() {
  // A child of the main window, so the timer goes when the window is deleted.
  auto* watch = new QTimer(&mainWindow_);
  QObject::connect(watch, &QTimer::timeout, watch, [watch] {
    if (!visible(QStringLiteral("confirmSaveDialog"))) return;
    report(QStringLiteral("e2e question asked at closing"));
    if (auto* discard = qobject_cast<QAbstractButton*>(visible(QStringLiteral("confirmDiscardButton")))) {
      // Stopped before the click, so that no further tick reports the question again while the
      // click is being handled.
      watch->stop();
      discard->click();
    }
  });
  watch->start(5);
}

void WindowUser::report(const QString& line) {
  std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
  // Flushed line by line: output to a pipe is buffered otherwise, and the reader would get the
  // lines late or lose them if the program died.
  std::fflush(stdout);
}

void WindowUser::clickMenuItem(const QString& menuName, const QString& itemName) {
  auto* bar = qobject_cast<QMenuBar*>(waitVisible(QStringLiteral("MenuBar")));
  auto* menu = bar ? bar->findChild<QMenu*>(menuName) : nullptr;
  if (!menu) throw StepFailed(("no menu " + menuName).toStdString());
  // actionGeometry is in the bar's own coordinates, as the click expects; the same holds for the
  // item within the menu below.
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
  waitUntil([&] { return menu->isVisible(); }, menuName + QStringLiteral(" to open"));
  auto* item = menu->findChild<QAction*>(itemName);
  if (!item) throw StepFailed(("no menu item " + itemName).toStdString());
  waitUntil([&] { return item->isEnabled(); }, itemName + QStringLiteral(" to be enabled"));
  // Taken before the click, which closes the menu.
  shot(QStringLiteral("menu_") + itemName);
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
}

QWidget& WindowUser::openMainPage() {
  waitVisible(QStringLiteral("MainEditor"));
  mainWindow_.activateWindow();
  // The window system grants activation later, and no widget has the focus while its window is
  // inactive, so the steps that wait for focus depend on this.
  waitUntil([&] { return QApplication::activeWindow() == &mainWindow_; }, QStringLiteral("the window to be active"));
  return *waitVisible(QStringLiteral("textEditorMain"));
}

void WindowUser::typeExportFolder(QWidget& dialog, const QString& folderPath) {
  auto* folder = dialog.findChild<QLineEdit*>(QStringLiteral("FolderField"));
  if (!folder) throw StepFailed("the export dialog has no folder field");
  click(*folder);
  folder->selectAll();
  typeLatin(*folder, QDir::toNativeSeparators(folderPath));
  keyClick(*folder, Qt::Key_Return);
  // Compared in the native form that was typed; on Linux both are the same, so "/tmp/out" stays as
  // it is.
  waitUntil([&] { return folder->text() == QDir::toNativeSeparators(folderPath); },
            QStringLiteral("the typed folder in the folder field"));
}

QTextEdit& WindowUser::focusOnlyBlock() {
  waitVisible(QStringLiteral("MainEditor"));
  mainWindow_.activateWindow();
  waitUntil([&] { return QApplication::activeWindow() == &mainWindow_; }, QStringLiteral("the window to be active"));
  QWidget* editor = waitVisible(QStringLiteral("textEditorMain"));
  QTextEdit* field = nullptr;
  waitUntil(
      [&] {
        std::vector<QTextEdit*> fields;
        for (auto* each : editor->findChildren<QTextEdit*>()) {
          if (each->inherits("tavrin::TextBlockTextField") && each->isVisible()) fields.push_back(each);
        }
        // No field, two fields or one read-only field all leave null, and the wait goes on. The
        // list is built anew in each poll, as blocks may still be loading.
        field = fields.size() == 1 && !fields.front()->isReadOnly() ? fields.front() : nullptr;
        return field != nullptr;
      },
      QStringLiteral("the one editable block of a new project"));
  click(*field->viewport());
  waitUntil([&] { return field->hasFocus(); }, QStringLiteral("the block's field to take the focus"));
  return *field;
}

void WindowUser::exportFromTuningBar(const QString& folderPath) {
  QDir().mkpath(folderPath);
  QWidget* button = waitVisible(QStringLiteral("tuningExportButton"));
  clickFaceWhenEnabled(*button, QStringLiteral("the tuning bar's export"));
  QPointer<QWidget> dialog = waitVisible(QStringLiteral("FileSaveDialogByNamingRuleView"));
  typeExportFolder(*dialog, folderPath);
  auto* run = dialog->findChild<QWidget*>(QStringLiteral("ExportButton"));
  if (!run) throw StepFailed("the export dialog has no export button");
  clickFaceWhenEnabled(*run, QStringLiteral("書き出しを実行"));
  const auto count = [&](const char* suffix) {
    return QDir(folderPath).entryList({QString::fromLatin1(suffix)}, QDir::Files).size();
  };
  // Exactly one of each, so every export needs a folder without earlier WAV or label files; a
  // second export into the same folder could not be told from the first.
  waitUntil([&] { return count("*.wav") == 1 && count("*.lab") == 1; },
            QStringLiteral("a WAV and a label file in ") + folderPath);
  waitUntil([&] { return !dialog || !dialog->isVisible(); }, QStringLiteral("the export dialog to close"));
  QWidget* again = waitVisible(QStringLiteral("tuningExportButton"));
  // The closed dialog is not taken as the end of the export; the button taking input again is. Its
  // face is fetched in each poll because it may be rebuilt.
  waitUntil([&] { return faceOf(*again) && faceOf(*again)->isEnabled(); }, QStringLiteral("the export to end"));
}

void WindowUser::saveAndClose() {
  clickMenuItem(QStringLiteral("menuFile"), QStringLiteral("menuItemSaveProject"));
  waitUntil([&] { return !mainWindow_.windowTitle().contains(QLatin1Char('*')); },
            QStringLiteral("the title to lose its unsaved mark"));
  // Started only after the title shows the save as done, so a question reported from here on
  // belongs to the closing.
  answerSaveQuestionsWithDiscard();
  report(QStringLiteral("e2e closing"));
  mainWindow_.close();
}

}  // namespace tavrin::e2e
