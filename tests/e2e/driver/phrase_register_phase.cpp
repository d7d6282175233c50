/*
 * Checks that registering a phrase in the user dictionary changes how a text block with the same
 * text is accented, without costing the block its redo step. The walk types the headline into the
 * block, makes and undoes an accent edit, then registers the headline with a changed accent
 * through the dictionary dialog. The accent levels returned by that registration are what the
 * block must show after its next edit. The order matters: the redo state is set up before the
 * dialog opens and read after it closes, before the block is edited again.
 */
#include "phrase_register_phase.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>

#include "accent_clicks.h"
#include "window_user.h"

namespace tavrin::e2e {

namespace {

// Used both as the block's text and as the registered headline, so that the phrase applies to the
// block. The waits for levels ask for a length of 3, matching its three kana; a word of another
// length needs those changed too.
const QString kPhraseHeadline = QStringLiteral("さくら");

class PhraseRegisterWalk {
 public:
  explicit PhraseRegisterWalk(WindowUser& user) : user_(user) {}

  void run() {
    QTextEdit& block = user_.focusOnlyBlock();
    user_.commit(block, kPhraseHeadline, kPhraseHeadline);
    QWidget* pane = user_.waitVisible(QStringLiteral("SerifTuning"));
    std::optional<Choice> choice;
    // The choice is recomputed on every poll and accepted only together with three levels, so a
    // half-finished analysis is not used.
    user_.waitUntil(
        [&] {
          choice = chooseMora(patternsOf(*pane));
          return choice.has_value() && levelsOf(*pane).size() == 3;
        },
        QStringLiteral("the block's accent"));
    const QString before = levelsOf(*pane);
    WindowUser::report(QStringLiteral("e2e phrase block before ") + before);
    user_.shot(QStringLiteral("61_block_before"));

    // An accent edit of the block, undone: the block has one step to redo.
    clickMora(user_, *choice);
    user_.clickFaceWhenEnabled(*user_.waitVisible(QStringLiteral("tuningUndoButton")), QStringLiteral("元に戻す"));
    // Comparing with the levels saved before the edit shows that the undo really took effect, not
    // just that its button was pressed.
    user_.waitUntil([&] { return levelsOf(*pane) == before; }, QStringLiteral("the undone accent"));
    QWidget* redo = user_.waitVisible(QStringLiteral("tuningRedoButton"));
    // Redo must be available before the dialog opens; otherwise a "no" reported afterwards would
    // say nothing about the registration.
    user_.waitUntil([&] { return redoEnabled(*redo); }, QStringLiteral("a step to redo"));

    const QString registered = registerPhrase();
    user_.closeUserDictionaryDialog();
    // Only reported, not enforced: a "no" does not stop the walk, so whoever reads the report has
    // to judge it.
    WindowUser::report(QStringLiteral("e2e phrase redo kept ") +
                       (redoEnabled(*redo) ? QStringLiteral("yes") : QStringLiteral("no")));
    user_.shot(QStringLiteral("65_block_redo_kept"));

    // An edit of the block has it analysed again, now with the registered phrase.
    QPointer<QTextEdit> field = &block;
    // The click goes to the viewport because a QTextEdit, as a scroll area, receives its mouse
    // input there.
    user_.click(*field->viewport());
    user_.waitUntil([&] { return field && field->hasFocus(); }, QStringLiteral("the block's field to take the focus"));
    // End moves the caret behind the headline, so the full stop is appended and the text becomes
    // "さくら。" as the next wait expects.
    user_.keyClick(*field, Qt::Key_End);
    user_.commit(*field, QStringLiteral("。"), QStringLiteral("。"));
    user_.waitUntil([&] { return field->toPlainText() == kPhraseHeadline + QStringLiteral("。"); },
                    QStringLiteral("the edited block"));
    user_.waitUntil([&] { return levelsOf(*pane) == registered; }, QStringLiteral("the block's accent ") + registered,
                    20000);
    WindowUser::report(QStringLiteral("e2e phrase block after ") + levelsOf(*pane));
    user_.shot(QStringLiteral("66_block_after"));
    user_.saveAndClose();
  }

 private:
  // The enabled state is read from the button inside the widget, and a missing button counts as
  // not enabled.
  static bool redoEnabled(QWidget& redo) {
    QAbstractButton* face = WindowUser::faceOf(redo);
    return face && face->isEnabled();
  }

  // Registers the headline with one mora's accent changed; returns the levels registered.
  QString registerPhrase() {
    user_.clickMenuItem(QStringLiteral("menuTool"), QStringLiteral("menuItemUserDictionary"));
    user_.waitVisible(QStringLiteral("dictionaryEntryTable"));
    QWidget* tabs = nullptr;
    user_.waitUntil(
        [&] {
          for (QWidget* widget : user_.waitVisible(QStringLiteral("userDictionaryDialog"))->findChildren<QWidget*>()) {
            // The tab bar is found by its class name through Qt's meta-object, so its header is
            // not needed here.
            if (widget->inherits("tavrin::DictionaryTabBar") && widget->isVisible()) tabs = widget;
          }
          return tabs != nullptr;
        },
        QStringLiteral("the dictionary tabs"));
    // The phrase tab is the middle one of three.
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, QPoint(tabs->width() / 2, tabs->height() / 2));
    // phrasePath() is empty until the path field shows a .pdic file, so this wait confirms that
    // the click switched to the phrase tab.
    user_.waitUntil([] { return !phrasePath().isEmpty(); }, QStringLiteral("the phrase dictionary's path"));
    user_.click(*user_.waitVisible(QStringLiteral("dictionaryNewRegistrationButton")));
    QWidget* page = user_.waitVisible(QStringLiteral("phraseDictionaryEntryRegister"));
    auto* headline = page->findChild<QLineEdit*>(QStringLiteral("phraseHeadlineField"));
    QWidget* editor = page->findChild<QWidget*>(QStringLiteral("phraseTuningEditor"));
    if (!headline || !editor) throw StepFailed("the phrase page has no headline field or tuning editor");
    user_.click(*headline);
    user_.commit(*headline, kPhraseHeadline, kPhraseHeadline);
    std::optional<Choice> choice;
    user_.waitUntil(
        [&] {
          choice = chooseMora(patternsOf(*editor));
          return choice.has_value() && levelsOf(*editor).size() == 3;
        },
        QStringLiteral("the headline's analysis"));
    user_.shot(QStringLiteral("62_phrase_analysed"));
    clickMora(user_, *choice);
    // Kept as the return value, since run() later waits for the block to show these same levels.
    const QString changed = levelsOf(*editor);
    WindowUser::report(QStringLiteral("e2e phrase pattern %1 %2").arg(choice->before, changed));
    user_.shot(QStringLiteral("63_phrase_changed"));
    QWidget* registerButton = page->findChild<QWidget*>(QStringLiteral("registerButton"));
    if (!registerButton) throw StepFailed("the phrase page has no 登録");
    user_.clickFaceWhenEnabled(*registerButton, QStringLiteral("登録"));
    user_.waitVisible(QStringLiteral("dictionaryEntryTable"));
    // The table being visible does not prove that the entry was written, so the dictionary file
    // itself is polled.
    user_.waitUntil([] { return !registeredLine().isEmpty(); }, QStringLiteral("the phrase in the dictionary file"));
    WindowUser::report(QStringLiteral("e2e phrase registered ") + registeredLine());
    user_.shot(QStringLiteral("64_phrase_listed"));
    return changed;
  }

  // The path of the phrase dictionary the dialog shows, or "".
  static QString phrasePath() {
    auto* path = qobject_cast<QLineEdit*>(WindowUser::visible(QStringLiteral("dictionaryPathField")));
    return path && path->text().endsWith(QStringLiteral(".pdic")) ? path->text() : QString();
  }

  // The line of the registered headline in the phrase dictionary, or "".
  static QString registeredLine() {
    // With no phrase dictionary shown the path is empty, the open fails and the result is "",
    // which callers read as not registered yet.
    QFile file(phrasePath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    for (const QByteArray& line : file.readAll().split('\n')) {
      const QString text = QString::fromUtf8(line);
      // The closing quote is part of the match, so an entry such as "さくらんぼ" is not mistaken for
      // "さくら". The match also relies on there being no space after the colon.
      if (text.contains(QStringLiteral("\"keyword\":\"") + kPhraseHeadline + QLatin1Char('"'))) return text;
    }
    return {};
  }

  WindowUser& user_;
};

}  // namespace

void phraseRegisterPhase(WindowUser& user) { PhraseRegisterWalk(user).run(); }

}  // namespace tavrin::e2e
