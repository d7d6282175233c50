// The test driver the editor's test build loads when TAVRIN_TEST_DRIVER names this library: it walks
// the editor as a new user does, through the window's own widgets, and writes what it saw and how
// long each step took as "e2e ..." lines on the standard output.
//
// TAVRIN_E2E_PHASE     "first": type two blocks, give the second another character, play both,
//                      export all by the naming rule, save, close. "reopen": read the blocks back
//                      and close without changes.
//                      "correct": see correct_text_phase.h. "accent": see accent_phase.h.
//                      "pause": see pause_phase.h. "volume": see volume_phase.h.
//                      "settings-export": see settings_phase.h.
//                      "character-speed": see character_tuning_phase.h.
//                      "word-register": see word_register_phase.h.
//                      "phrase-register": see phrase_register_phase.h.
//                      The dialog walks: see dialog_phases.h and environment_phases.h.
// TAVRIN_E2E_SHOTS     folder of the screenshots taken at each step
// TAVRIN_E2E_CAPTURE   the file the audio device writes what it plays to
// TAVRIN_E2E_EXPORT    the folder the export goes into
// The project file is the program's first argument.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

#include "accent_phase.h"
#include "character_tuning_phase.h"
#include "correct_text_phase.h"
#include "dialog_phases.h"
#include "environment_phases.h"
#include "pause_phase.h"
#include "phrase_register_phase.h"
#include "settings_phase.h"
#include "volume_phase.h"
#include "window_user.h"
#include "word_register_phase.h"

namespace tavrin::e2e {

namespace {

// One input method step: the reading as it is typed and the text it is converted to, both UTF-8.
struct Phrase {
  const char* reading;
  const char* converted;
};

// The converted parts joined in order are the block's expected text, which typing, the check after
// the split and the saved file are all compared with.
const std::vector<Phrase> kFirstBlock{
    {"こんにちは、", "こんにちは、"}, {"きょうは", "今日は"}, {"いいてんきですね。", "いい天気ですね。"}};
const std::vector<Phrase> kSecondBlock{{"あしたは", "明日は"}, {"どこへいきましょうか。", "どこへ行きましょうか。"}};

QString textOf(const std::vector<Phrase>& phrases) {
  QString text;
  for (const Phrase& phrase : phrases) text += QString::fromUtf8(phrase.converted);
  return text;
}

// Nanoseconds become milliseconds with one decimal: 1234567 ns is written as 1.2. The timer must
// have been started.
void step(const QString& name, const QElapsedTimer& timer) {
  WindowUser::report(QStringLiteral("e2e step %1 %2").arg(name).arg(timer.nsecsElapsed() / 1e6, 0, 'f', 1));
}

// The text fields of the blocks, top to bottom.
std::vector<QTextEdit*> blockFields(QWidget& editor) {
  // The pointers hold just until the cards are built again, so callers fetch the list anew after a
  // step that may do that.
  std::vector<QTextEdit*> fields;
  for (auto* field : editor.findChildren<QTextEdit*>()) {
    if (field->inherits("tavrin::TextBlockTextField") && field->isVisible()) fields.push_back(field);
  }
  // Each field's own y() is relative to its card, so the positions are mapped to the editor before
  // they are compared.
  std::sort(fields.begin(), fields.end(), [&editor](QTextEdit* a, QTextEdit* b) {
    return a->mapTo(&editor, QPoint()).y() < b->mapTo(&editor, QPoint()).y();
  });
  return fields;
}

// The character name the block's card shows above its field.
QString characterOf(const QTextEdit& field) {
  // The label is found below the field's parent; no label gives an empty name, which callers treat
  // as not shown yet.
  auto* name = field.parentWidget()->findChild<QLabel*>(QStringLiteral("TextEditorCardName"));
  return name ? name->text() : QString();
}

// Hidden cards are left out, so the number is that of the voices a user can see in the list.
int characterCardCount(QWidget& list) {
  int count = 0;
  for (auto* card : list.findChildren<QWidget*>()) {
    if (card->inherits("tavrin::CharacterCard") && card->isVisible()) ++count;
  }
  return count;
}

// Starts with the widget itself and climbs through its parents; returns null when none has the
// name, also for a null start.
QWidget* ancestorNamed(QWidget* widget, const QString& name) {
  while (widget && widget->objectName() != name) widget = widget->parentWidget();
  return widget;
}

// The object name may belong to a wrapper, so the button to click is obtained from faceOf(). Null
// when the named widget is missing.
QAbstractButton* namedFace(QWidget& scope, const QString& objectName) {
  auto* button = scope.findChild<QWidget*>(objectName);
  return button ? WindowUser::faceOf(*button) : nullptr;
}

// Turns a null lookup into a StepFailed, which run() reports: a missing button 命名規則を編集 reads "no
// button 命名規則を編集".
QAbstractButton* require(QAbstractButton* button, const QString& what) {
  if (!button) throw StepFailed(("no button " + what).toStdString());
  return button;
}

// The suffix comes without its dot: "wav" looks for "*.wav". A folder that does not exist yet
// counts as 0 files, so this can be polled before the export has made it.
int filesEndingIn(const QString& folder, const QString& suffix) {
  return static_cast<int>(QDir(folder).entryList({QStringLiteral("*.") + suffix}, QDir::Files).size());
}

// The texts of the project file's blocks, or none while it cannot be read.
void reportBlocks(QWidget& editor) {
  const auto fields = blockFields(editor);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Name and text are put in by one arg() call, so a "%3" inside the name is not taken for a
    // placeholder. The tab parts the two, and the index starts at 0 with the topmost block.
    WindowUser::report(
        QStringLiteral("e2e block %1 %2\t%3").arg(i).arg(characterOf(*fields[i]), fields[i]->toPlainText()));
  }
}

// Holds the one WindowUser of the run and what the walks "first" and "reopen" need. The phases in
// other files borrow that user, so the Walk has to outlive them.
class Walk {
 public:
  explicit Walk(QWidget& mainWindow)
      : user_(mainWindow, qEnvironmentVariable("TAVRIN_E2E_SHOTS")),
        capture_(qEnvironmentVariable("TAVRIN_E2E_CAPTURE")),
        exportFolder_(qEnvironmentVariable("TAVRIN_E2E_EXPORT")),
        project_(QCoreApplication::arguments().value(1)) {}

  // The order matters: playing and exporting need both blocks typed, and the save comes late so
  // that the window is closed without unsaved changes.
  void first() {
    openMainPage();
    user_.shot(QStringLiteral("01_main_page"));
    typeTwoBlocks();
    user_.shot(QStringLiteral("02_two_blocks"));
    giveTheSecondAnotherCharacter();
    user_.shot(QStringLiteral("03_second_character"));
    playBoth();
    exportAll();
    save();
    reportBlocks(*editor_);
    closeWindow();
  }

  void reopen() {
    openMainPage();
    user_.waitUntil(
        [&] {
          const auto fields = blockFields(*editor_);
          // The count is tested first, so the indexes are valid; blocks whose text has not been
          // filled in yet keep the wait going.
          return fields.size() == 2 && !fields[0]->toPlainText().isEmpty() && !fields[1]->toPlainText().isEmpty();
        },
        QStringLiteral("the two saved blocks"));
    // sinceLoad_ was started in openMainPage(), so this time covers the loading of the page as
    // well as that of the blocks.
    step(QStringLiteral("reopen-blocks-shown"), sinceLoad_);
    user_.shot(QStringLiteral("11_reopened"));
    reportBlocks(*editor_);
    closeFromMenu();
  }

  WindowUser& user() { return user_; }

 private:
  void openMainPage() {
    // Started before the page is awaited, so that the loading is part of the measured time.
    sinceLoad_.start();
    editor_ = &user_.openMainPage();
    QWidget* characters = user_.waitVisible(QStringLiteral("characterListMain"));
    // The cards are awaited before any block is touched; giveTheSecondAnotherCharacter() later
    // needs a second character in the list.
    user_.waitUntil([&] { return characterCardCount(*characters) >= 3; }, QStringLiteral("the three stand-in voices"));
    user_.waitUntil([&] { return !blockFields(*editor_).empty(); }, QStringLiteral("a block"));
    step(QStringLiteral("main-page-with-voices"), sinceLoad_);
  }

  void focus(QTextEdit& field) {
    user_.click(*field.viewport());
    user_.waitUntil([&] { return field.hasFocus(); }, QStringLiteral("a block's field to take the focus"));
  }

  // The whole text of the field is compared at the end, so the field has to be empty at the start.
  void type(QTextEdit& field, const std::vector<Phrase>& phrases) {
    for (const Phrase& phrase : phrases) {
      user_.commit(field, QString::fromUtf8(phrase.reading), QString::fromUtf8(phrase.converted));
    }
    const QString expected = textOf(phrases);
    user_.waitUntil([&] { return field.toPlainText() == expected; }, QStringLiteral("the typed text in the field"));
  }

  void typeTwoBlocks() {
    user_.waitUntil([&] { return blockFields(*editor_).size() == 1; }, QStringLiteral("one block in a new project"));
    // Held in a QPointer because the split below may replace the first block's card together with
    // its field.
    QPointer<QTextEdit> first = blockFields(*editor_).front();
    focus(*first);
    type(*first, kFirstBlock);
    // Ctrl+Enter at the end of the text splits the block: a new, empty block below it.
    user_.keyClick(*first, Qt::Key_Return, Qt::ControlModifier);
    user_.waitUntil([&] { return blockFields(*editor_).size() == 2; }, QStringLiteral("a second block"));
    QPointer<QTextEdit> second = blockFields(*editor_).back();
    // The split may already have put the focus into the new block; clicking is needed just when it
    // has not.
    if (!second->hasFocus()) focus(*second);
    type(*second, kSecondBlock);
    // The split builds the cards again: the first block's field is looked up anew.
    if (blockFields(*editor_).front()->toPlainText() != textOf(kFirstBlock)) {
      throw StepFailed("the first block's text changed");
    }
  }

  void giveTheSecondAnotherCharacter() {
    const auto fields = blockFields(*editor_);
    QTextEdit* second = fields.back();
    // The first block's name is the measure for the change: the second block has to end up with a
    // different one.
    const QString firstCharacter = characterOf(*fields.front());
    // Ctrl+2: the character list's second character to the selected block.
    user_.keyClick(*second, Qt::Key_2, Qt::ControlModifier);
    user_.waitUntil(
        [&] {
          const QString now = characterOf(*second);
          // An empty name is not accepted as a change, since it also stands for a label that is
          // missing.
          return !now.isEmpty() && now != firstCharacter;
        },
        QStringLiteral("the second block to show another character than ") + firstCharacter);
  }

  void playBoth() {
    focus(*blockFields(*editor_).front());  // plays from the selected block to the last
    QPointer<QWidget> play = user_.waitVisible(QStringLiteral("audioPlayStopButtonIcon"));
    user_.waitUntil([&] { return play && play->isEnabled(); }, QStringLiteral("the play button to take input"));
    // Remembered before the click, because the same object name is later searched for again and
    // the accessible name tells play from stop.
    const QString playName = play->accessibleName();
    // Growth is measured from here, so audio already in the file does not count as the first
    // sample. A file that does not exist yet has size 0.
    const qint64 before = QFileInfo(capture_).size();
    QElapsedTimer timer;
    timer.start();
    user_.click(*play);
    user_.waitUntil([&] { return QFileInfo(capture_).size() > before; },
                    QStringLiteral("the first sample to reach the audio device"));
    step(QStringLiteral("play-to-first-sample"), timer);
    user_.shot(QStringLiteral("04_playing"));
    // The button turns into a stop button while playing, and back at the end of the last block.
    user_.waitUntil(
        [&] {
          QWidget* now = WindowUser::visible(QStringLiteral("audioPlayStopButtonIcon"));
          // The button from before the click must be destroyed and a new visible one must bear the
          // play name and be enabled; the name alone could still be read from the old button just
          // after the click.
          return !play && now && now->accessibleName() == playName && now->isEnabled();
        },
        QStringLiteral("both blocks to be played"));
    // The timer has run on since the click, so this time includes the one up to the first sample.
    step(QStringLiteral("play-both-blocks"), timer);
  }

  // Sets the naming rule first, then the folder, then runs the export and waits until the editor
  // is ready for another one.
  void exportAll() {
    QWidget* exportAll = user_.waitVisible(QStringLiteral("exportAllButton"));
    user_.clickFaceWhenEnabled(*exportAll, QStringLiteral("the export-all button"));
    QPointer<QWidget> dialog = user_.waitVisible(QStringLiteral("FileSaveDialogByNamingRuleView"));
    // The rule first: closing the rule editor fills the folder field from the stored rule again.
    user_.click(*require(WindowUser::buttonWithText(*dialog, QStringLiteral("命名規則を編集")),
                         QStringLiteral("命名規則を編集")));
    QPointer<QWidget> ruleEditor = user_.waitVisible(QStringLiteral("EditNamingRuleDialogView"));
    user_.click(*require(WindowUser::buttonWithText(*ruleEditor, QStringLiteral("ブロック番号_テキスト")),
                         QStringLiteral("of the preset ブロック番号_テキスト")));
    auto* rule = ruleEditor->findChild<QLineEdit*>(QStringLiteral("RuleField"));
    // The preset has to be in the field before more is added, as the additions go after its text.
    user_.waitUntil([&] { return rule->text() == QStringLiteral("{Number=3}_{Text=10}"); },
                    QStringLiteral("the preset's rule"));
    // Then "_" and the character's name after it, from the custom tokens.
    user_.click(*require(WindowUser::buttonWithText(*ruleEditor, QStringLiteral("カスタム設定")),
                         QStringLiteral("カスタム設定")));
    user_.waitUntil([&] { return rule->hasFocus(); }, QStringLiteral("the rule field to take the focus"));
    // The argument false moves the cursor without selecting, so "_" is added behind {Text=10} and
    // replaces nothing.
    rule->end(false);
    user_.typeLatin(*rule, QStringLiteral("_"));
    // The token's object name contains its label in the language of the interface, so the Japanese
    // and then the English form is tried.
    QAbstractButton* characterToken = namedFace(*ruleEditor, QStringLiteral("Token:キャラクター名"));
    if (!characterToken) characterToken = namedFace(*ruleEditor, QStringLiteral("Token:Character name"));
    user_.click(*require(characterToken, QStringLiteral("of the character token")));
    // The preset, the typed "_" and the clicked token joined together.
    const QString expectedRule = QStringLiteral("{Number=3}_{Text=10}_{Character}");
    user_.waitUntil([&] { return rule->text() == expectedRule; }, QStringLiteral("the rule ") + expectedRule);
    user_.shot(QStringLiteral("05_naming_rule_editor"));
    // The OK button belongs to the frame around the rule editor, so the search climbs to that
    // frame and goes down again from there.
    QWidget* editorFrame = ancestorNamed(ruleEditor, QStringLiteral("CustomDialog"));
    auto* ok = editorFrame ? editorFrame->findChild<QAbstractButton*>(QStringLiteral("CustomDialogOkButton")) : nullptr;
    user_.click(*require(ok, QStringLiteral("OK of the rule editor")));
    user_.waitUntil([&] { return !ruleEditor || !ruleEditor->isVisible(); },
                    QStringLiteral("the rule editor to close"));
    auto* pattern = dialog->findChild<QLineEdit*>(QStringLiteral("PatternField"));
    // Seeing the rule here shows that the export dialog has taken over the editor's result; a
    // folder typed earlier could be overwritten by that.
    user_.waitUntil([&] { return pattern->text() == expectedRule; },
                    QStringLiteral("the export dialog to show the rule"));
    user_.typeExportFolder(*dialog, exportFolder_);
    user_.shot(QStringLiteral("06_export_dialog"));

    auto* run = dialog->findChild<QWidget*>(QStringLiteral("ExportButton"));
    if (!run) throw StepFailed("the export dialog has no button 書き出しを実行");
    QElapsedTimer timer;
    // Started before the click helper, so any wait for the button to become enabled is part of the
    // export time.
    timer.start();
    user_.clickFaceWhenEnabled(*run, QStringLiteral("書き出しを実行"));
    user_.waitUntil(
        [&] {
          // The counts have to be exactly 2: files of these kinds left in the folder from before
          // would keep the wait from ending.
          return filesEndingIn(exportFolder_, QStringLiteral("wav")) == 2 &&
                 filesEndingIn(exportFolder_, QStringLiteral("txt")) == 2 &&
                 filesEndingIn(exportFolder_, QStringLiteral("lab")) == 2;
        },
        QStringLiteral("two WAV, two text and two label files in ") + exportFolder_);
    // Taken when the six files exist; the closing of the dialog and the end of the export are
    // awaited afterwards and are not included.
    step(QStringLiteral("export-two-blocks"), timer);
    user_.waitUntil([&] { return !dialog || !dialog->isVisible(); }, QStringLiteral("the export dialog to close"));
    QWidget* exportAgain = user_.waitVisible(QStringLiteral("exportAllButton"));
    // Files can be listed while they are still being written, so the enabled export button is the
    // sign that the work is over.
    user_.waitUntil([&] { return WindowUser::faceOf(*exportAgain) && WindowUser::faceOf(*exportAgain)->isEnabled(); },
                    QStringLiteral("the export to end"));
    user_.shot(QStringLiteral("07_exported"));
  }

  void save() {
    // One text for each block in the order of the page; the file has to hold these two and no
    // others.
    const QStringList expected{textOf(kFirstBlock), textOf(kSecondBlock)};
    QElapsedTimer timer;
    timer.start();
    user_.clickMenuItem(QStringLiteral("menuFile"), QStringLiteral("menuItemSaveProject"));
    // The file itself is polled, not the window, so the step ends when the texts can be read back.
    user_.waitUntil([&] { return WindowUser::savedTexts(project_) == expected; },
                    QStringLiteral("the project file to hold both blocks"));
    step(QStringLiteral("save"), timer);
    // The title is awaited apart from the file, because closing while the mark is still there
    // could raise a save question.
    user_.waitUntil([&] { return !user_.mainWindow().windowTitle().contains(QLatin1Char('*')); },
                    QStringLiteral("the title to lose its unsaved mark"));
    WindowUser::report(QStringLiteral("e2e title ") + user_.mainWindow().windowTitle());
    user_.shot(QStringLiteral("08_saved"));
  }

  void closeWindow() {
    // Prepared before the close, as a question would come up while close() is at work.
    user_.answerSaveQuestionsWithDiscard();
    WindowUser::report(QStringLiteral("e2e closing"));
    user_.mainWindow().close();
  }

  // Ends through the File menu instead of the window's close(), so "first" and "reopen" leave the
  // editor by different routes.
  void closeFromMenu() {
    user_.answerSaveQuestionsWithDiscard();
    WindowUser::report(QStringLiteral("e2e closing"));
    user_.clickMenuItem(QStringLiteral("menuFile"), QStringLiteral("menuItemCloseApp"));
  }

  WindowUser user_;
  QString capture_;
  QString exportFolder_;
  QString project_;
  // Null until openMainPage() has run; the other steps use it without a check, so that call comes
  // first in each walk.
  QWidget* editor_ = nullptr;
  // Restarted by each openMainPage() and read for the steps that are timed from the loading on.
  QElapsedTimer sinceLoad_;
};

// Runs the one phase named by the environment. A phase that succeeds ends with its own closing of
// the window; a failed step ends the program from here.
void run(QWidget& mainWindow) {
  Walk walk(mainWindow);
  const QString phase = qEnvironmentVariable("TAVRIN_E2E_PHASE");
  try {
    if (phase == QStringLiteral("first")) {
      walk.first();
    } else if (phase == QStringLiteral("reopen")) {
      walk.reopen();
    } else if (phase == QStringLiteral("correct")) {
      correctTextPhase(walk.user());
    } else if (phase == QStringLiteral("settings-export")) {
      settingsExportPhase(walk.user());
    } else if (phase == QStringLiteral("pause")) {
      pausePhase(walk.user());
    } else if (phase == QStringLiteral("accent")) {
      accentPhase(walk.user());
    } else if (phase == QStringLiteral("word-register")) {
      wordRegisterPhase(walk.user());
    } else if (phase == QStringLiteral("phrase-register")) {
      phraseRegisterPhase(walk.user());
    } else if (phase == QStringLiteral("volume")) {
      volumePhase(walk.user());
    } else if (!runDialogPhase(phase, walk.user()) && !runCharacterTuningPhase(phase, walk.user()) &&
               !runEnvironmentPhase(phase, walk.user())) {
      // The three group functions are asked in turn, and the first that knows the phase runs it
      // and returns true. This point is reached when each of them has returned false, also for an
      // unset variable.
      throw StepFailed(("unknown TAVRIN_E2E_PHASE " + phase).toStdString());
    }
  } catch (const StepFailed& failure) {
    // The failure is written out before the screenshot is taken, so the reason is on record even
    // if the picture does not come about.
    WindowUser::report(QStringLiteral("e2e fail ") + QString::fromStdString(failure.what()));
    // Shows the window as the failed step left it; the phase "accent" gives the name
    // "failed_accent".
    walk.user().shot(QStringLiteral("failed_") + phase);
    // Leaves the event loop with code 3, which sets a failed step apart from a normal end. exit()
    // works on a running loop, which the start by timer provides.
    QCoreApplication::exit(3);
  }
}

}  // namespace

}  // namespace tavrin::e2e

// C linkage keeps the name unmangled, so the program can look it up in the loaded library. The
// call returns at once and the walk starts later; with mainWindow as the timer's context, nothing
// runs if the window is destroyed before that.
extern "C" Q_DECL_EXPORT void tavrin_test_driver_start(QWidget* mainWindow) {
  // Once the program's event loop runs.
  QTimer::singleShot(0, mainWindow, [mainWindow] { tavrin::e2e::run(*mainWindow); });
}
