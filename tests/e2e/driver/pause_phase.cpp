#include "pause_phase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTextEdit>

#include "window_user.h"

namespace tavrin::e2e {

namespace {

// Long enough that no gap of the device running dry could pass for it.
const QString kPauseLength = QStringLiteral("3000");

QMenu* openPopupMenu() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible()) return menu;
  }
  return nullptr;
}

class PauseWalk {
 public:
  explicit PauseWalk(WindowUser& user) : user_(user), capture_(qEnvironmentVariable("TAVRIN_E2E_CAPTURE")) {}

  void run() {
    QTextEdit& field = user_.focusOnlyBlock();
    user_.commit(field, QStringLiteral("きょうはいいてんきですね。"), QStringLiteral("今日はいい天気ですね。"));
    user_.waitUntil([&] { return field.toPlainText() == QStringLiteral("今日はいい天気ですね。"); },
                    QStringLiteral("the typed line"));
    QWidget* column = firstPauseColumn();
    user_.shot(QStringLiteral("31_pause_before"));
    play(QStringLiteral("before"));

    // The pause column's own menu, opened where the pointer is.
    column = firstPauseColumn();
    QTest::mouseClick(column, Qt::RightButton, Qt::NoModifier, column->rect().center());
    QMenu* menu = nullptr;
    user_.waitUntil([&] { return (menu = openPopupMenu()) != nullptr; }, QStringLiteral("the pause menu"));
    user_.shot(QStringLiteral("32_pause_menu"));
    QAction* freeLength = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text() == QStringLiteral("任意長ポーズ")) freeLength = action;
    }
    if (!freeLength) throw StepFailed("the pause menu has no 任意長ポーズ");
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(freeLength).center());

    QPointer<QWidget> dialog = user_.waitVisible(QStringLiteral("FreeLengthPauseEditDialogView"));
    // The block's text cannot change under the dialog, which edits the block's tuning.
    user_.waitUntil([&] { return blockField() && blockField()->isReadOnly(); },
                    QStringLiteral("the block's field to be read-only under the dialog"));
    WindowUser::report(QStringLiteral("e2e field read-only under the dialog"));
    auto* length = dialog->findChild<QLineEdit*>();
    if (!length) throw StepFailed("the pause length dialog has no field");
    user_.waitUntil([&] { return length->hasFocus(); }, QStringLiteral("the length field to take the focus"));
    length->selectAll();
    user_.typeLatin(*length, kPauseLength);
    user_.shot(QStringLiteral("33_pause_length_dialog"));
    user_.keyClick(*length, Qt::Key_Return);
    user_.waitUntil([&] { return !dialog || !dialog->isVisible(); },
                    QStringLiteral("the pause length dialog to close"));
    user_.waitUntil([&] { return blockField() && !blockField()->isReadOnly(); },
                    QStringLiteral("the block's field to take text again"));
    WindowUser::report(QStringLiteral("e2e field editable after the dialog"));
    // The column is made again with the new pause, which it names for assistive tools.
    const QString named = QStringLiteral("任意長ポーズ %1 ms").arg(kPauseLength);
    user_.waitUntil([&] { return firstPauseColumn()->accessibleName() == named; },
                    QStringLiteral("the pause column to name ") + named);
    WindowUser::report(QStringLiteral("e2e pause ") + firstPauseColumn()->accessibleName());
    user_.shot(QStringLiteral("34_pause_after"));
    play(QStringLiteral("after"));

    // The tuning bar's undo takes the pause back, and the line plays as before.
    QWidget* undo = user_.waitVisible(QStringLiteral("tuningUndoButton"));
    user_.clickFaceWhenEnabled(*undo, QStringLiteral("the tuning bar's undo"));
    user_.waitUntil([&] { return firstPauseColumn()->accessibleName() != named; },
                    QStringLiteral("the pause to be undone"));
    WindowUser::report(QStringLiteral("e2e pause undone"));
    play(QStringLiteral("undone"));

    user_.saveAndClose();
  }

 private:
  // The block's field as the text editor shows it now (it may build its cards again).
  static QTextEdit* blockField() {
    QWidget* editor = WindowUser::visible(QStringLiteral("textEditorMain"));
    if (!editor) return nullptr;
    for (auto* field : editor->findChildren<QTextEdit*>()) {
      if (field->inherits("tavrin::TextBlockTextField") && field->isVisible()) return field;
    }
    return nullptr;
  }

  // The pause column after the first phrase, once the analysis has given the line its phrases.
  QWidget* firstPauseColumn() {
    QWidget* column = nullptr;
    user_.waitUntil(
        [&] {
          column = WindowUser::visible(QStringLiteral("TuningAccentPauseArea"));
          return column != nullptr;
        },
        QStringLiteral("a pause column in the tuning pane"));
    return column;
  }

  void play(const QString& name) {
    QPointer<QWidget> button = user_.waitVisible(QStringLiteral("audioPlayStopButtonIcon"));
    user_.waitUntil([&] { return button && button->isEnabled(); }, QStringLiteral("the play button to take input"));
    const QString playName = button->accessibleName();
    const QDateTime before = QFileInfo(capture_).lastModified();
    user_.click(*button);
    user_.waitUntil(
        [&] {
          const QFileInfo now(capture_);
          return now.exists() && now.size() > 0 && now.lastModified() != before;
        },
        QStringLiteral("the first sample to reach the audio device"));
    user_.waitUntil(
        [&] {
          QWidget* now = WindowUser::visible(QStringLiteral("audioPlayStopButtonIcon"));
          return !button && now && now->accessibleName() == playName && now->isEnabled();
        },
        QStringLiteral("the line to be played"));
    // The device starts its capture afresh each time it is opened: what this playing left is kept.
    const QString kept = capture_ + QLatin1Char('.') + name;
    QFile::remove(kept);
    if (!QFile::copy(capture_, kept)) throw StepFailed(("cannot keep the capture as " + kept).toStdString());
    WindowUser::report(QStringLiteral("e2e played %1 %2").arg(name, kept));
  }

  WindowUser& user_;
  QString capture_;
};

}  // namespace

void pausePhase(WindowUser& user) { PauseWalk(user).run(); }

}  // namespace tavrin::e2e
