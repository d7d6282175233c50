/*
 * Plays one block at its character's usual speed and again after that speed was raised to 2.00 and
 * saved, keeping a copy of the captured audio each time. runCharacterTuningPhase hands its phase
 * to CharacterSpeedWalk, which drives the window through WindowUser. The character name read from
 * the block's card leads to the matching row of the character list and so to the tuning panel.
 * Both plays write to the same capture file, so each copy is taken before the next play begins.
 */
#include "character_tuning_phase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>

#include "window_user.h"

namespace tavrin::e2e {

namespace {

// Takes the first match in the order of findChildren, not the topmost on the page. Returns null
// when no block is visible; openMainPage() waits that case out before run() uses the result.
QTextEdit* firstTypedBlock(QWidget& editor) {
  for (auto* field : editor.findChildren<QTextEdit*>()) {
    if (field->inherits("tavrin::TextBlockTextField") && field->isVisible()) return field;
  }
  return nullptr;
}

// The card's name label is searched below the field's parent. A missing label and a label without
// text both give an empty string.
QString speakerOfBlock(const QTextEdit& field) {
  auto* name = field.parentWidget()->findChild<QLabel*>(QStringLiteral("TextEditorCardName"));
  return name ? name->text() : QString();
}

class CharacterSpeedWalk {
 public:
  explicit CharacterSpeedWalk(WindowUser& user) : user_(user), capture_(qEnvironmentVariable("TAVRIN_E2E_CAPTURE")) {}

  void run() {
    openMainPage();
    QTextEdit* field = firstTypedBlock(*editor_);
    focus(*field);
    user_.commit(*field, QStringLiteral("こんにちは、きょうはいいてんきですね。"),
                 QStringLiteral("こんにちは、今日はいい天気ですね。"));
    user_.waitUntil([&] { return field->toPlainText() == QStringLiteral("こんにちは、今日はいい天気ですね。"); },
                    QStringLiteral("the typed text"));
    const QString character = speakerOfBlock(*field);
    // An empty name would match no proper row in openTuningPanel(), so the walk stops here.
    if (character.isEmpty()) throw StepFailed("the block shows no character");
    WindowUser::report(QStringLiteral("e2e character ") + character);
    play(QStringLiteral("before"));

    openTuningPanel(character);
    QWidget* speed = user_.waitVisible(QStringLiteral("characterTuningSlider_speed"));
    auto* value = speed->findChild<QLineEdit*>();
    if (!value) throw StepFailed("the speed slider has no value field");
    user_.click(*value);
    // Ctrl+A selects the old value so that the typed 2 replaces it.
    user_.keyClick(*value, Qt::Key_A, Qt::ControlModifier);
    user_.typeLatin(*value, QStringLiteral("2"));
    user_.keyClick(*value, Qt::Key_Return);
    // The field shows "2" as "2.00" once Return has been taken, so this wait keeps the save from
    // running ahead of the entry.
    user_.waitUntil([&] { return value->text() == QStringLiteral("2.00"); }, QStringLiteral("the speed 2.00"));
    user_.shot(QStringLiteral("51_speed_raised"));
    QWidget* save = user_.waitVisible(QStringLiteral("saveParametersButton"));
    user_.clickFaceWhenEnabled(*save, QStringLiteral("保存"));
    user_.shot(QStringLiteral("52_saved"));
    WindowUser::report(QStringLiteral("e2e saved"));

    // The keyboard focus was in the speed field; the block is selected again, since play() plays
    // the selected one.
    focus(*firstTypedBlock(*editor_));
    play(QStringLiteral("after"));
    // The project keeps the typed block, so that closing asks nothing.
    user_.clickMenuItem(QStringLiteral("menuFile"), QStringLiteral("menuItemSaveProject"));
    user_.waitUntil([&] { return !user_.mainWindow().windowTitle().contains(QLatin1Char('*')); },
                    QStringLiteral("the project to be saved"));
    WindowUser::report(QStringLiteral("e2e closing"));
    // Comes before close(), because a question raised by closing may have to be answered while
    // that call is still running.
    user_.answerSaveQuestionsWithDiscard();
    user_.mainWindow().close();
  }

 private:
  void openMainPage() {
    editor_ = &user_.openMainPage();
    characters_ = user_.waitVisible(QStringLiteral("characterListMain"));
    user_.waitUntil([&] { return firstTypedBlock(*editor_) != nullptr; }, QStringLiteral("a block"));
    // The name can appear later than the field. run() reads it once and fails on an empty one, so
    // it is awaited here.
    user_.waitUntil([&] { return !speakerOfBlock(*firstTypedBlock(*editor_)).isEmpty(); },
                    QStringLiteral("the block's character"));
  }

  void focus(QTextEdit& field) {
    user_.click(*field.viewport());
    user_.waitUntil([&] { return field.hasFocus(); }, QStringLiteral("the block's field to take the focus"));
  }

  // The tuning button of the list row that shows `character`.
  void openTuningPanel(const QString& character) {
    QWidget* button = nullptr;
    user_.waitUntil(
        [&] {
          for (auto* candidate : characters_->findChildren<QWidget*>(QStringLiteral("characterTuningButton"))) {
            if (!candidate->isVisible()) continue;
            // The button's parent is taken as its row, and the row belongs to the character when
            // one of its labels has exactly that text.
            for (auto* label : candidate->parentWidget()->findChildren<QLabel*>()) {
              if (label->text() == character) button = candidate;
            }
          }
          return button != nullptr;
        },
        QStringLiteral("the list row of ") + character);
    user_.click(*button);
    user_.waitVisible(QStringLiteral("characterTuning"));
    user_.shot(QStringLiteral("50_tuning_panel"));
  }

  // Plays the selected block to its end and keeps what the device played as "<capture>.<label>": the
  // device starts its file afresh at each playback.
  void play(const QString& label) {
    // The end of the playback is recognised partly by this pointer turning null: the button widget
    // shown before the click has to be gone.
    QPointer<QWidget> button = user_.waitVisible(QStringLiteral("audioPlayStopButtonIcon"));
    user_.waitUntil([&] { return button && button->isEnabled(); }, QStringLiteral("the play button to take input"));
    const QString playName = button->accessibleName();
    // A missing file has size 0 for QFileInfo, so any size above 0 in the next wait comes from
    // this playback and not from an earlier one.
    QFile::remove(capture_);
    user_.click(*button);
    user_.waitUntil([&] { return QFileInfo(capture_).size() > 0; },
                    QStringLiteral("the first sample to reach the audio device"));
    user_.waitUntil(
        [&] {
          // Three signs together mean that playback is over: the old button is destroyed, a
          // visible one bears the name from before the click, and it is enabled. While the button
          // bears another name the wait goes on.
          QWidget* now = WindowUser::visible(QStringLiteral("audioPlayStopButtonIcon"));
          return !button && now && now->accessibleName() == playName && now->isEnabled();
        },
        QStringLiteral("the block to be played"));
    const QString kept = capture_ + QLatin1Char('.') + label;
    // QFile::copy does not overwrite, so a copy from an earlier run has to go first. A capture
    // "out.wav" with the label "before" is kept as "out.wav.before".
    QFile::remove(kept);
    if (!QFile::copy(capture_, kept)) throw StepFailed(("cannot keep the capture as " + kept).toStdString());
    WindowUser::report(QStringLiteral("e2e played %1 %2").arg(label, kept));
  }

  WindowUser& user_;
  QString capture_;
  QWidget* editor_ = nullptr;
  QWidget* characters_ = nullptr;
};

}  // namespace

bool runCharacterTuningPhase(const QString& phase, WindowUser& user) {
  // Another phase is turned down before the window is touched, so the caller can go on to offer it
  // elsewhere.
  if (phase != QStringLiteral("character-speed")) return false;
  CharacterSpeedWalk(user).run();
  return true;
}

}  // namespace tavrin::e2e
