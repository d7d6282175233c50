#include "correct_text_phase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QTextEdit>

#include "window_user.h"

namespace tavrin::e2e {

namespace {

// The texts of the blocks in the project file, or none while it cannot be read.
class CorrectText {
 public:
  explicit CorrectText(WindowUser& user) : user_(user), project_(QCoreApplication::arguments().value(1)) {}

  void run() {
    QTextEdit& field = user_.focusOnlyBlock();
    // A phrase from the input method, then Latin keys; the typo goes again with Backspace at the end.
    user_.commit(field, QStringLiteral("きょうはいいてんきですね"), QStringLiteral("今日はいい天気ですね"));
    user_.typeLatin(field, QStringLiteral("!!x"));
    expect(field, QStringLiteral("typed"), QStringLiteral("今日はいい天気ですね!!x"));
    press(field, Qt::Key_Backspace, 3);
    expect(field, QStringLiteral("backspace-at-end"), QStringLiteral("今日はいい天気ですね"));
    user_.commit(field, QStringLiteral("。"), QStringLiteral("。"));

    // "今日は" selected with Shift+Right and typed over; Backspace in the middle takes the typed letter.
    press(field, Qt::Key_Home);
    press(field, Qt::Key_Right, 3, Qt::ShiftModifier);
    user_.typeLatin(field, QStringLiteral("X"));
    expect(field, QStringLiteral("typed-over-selection"), QStringLiteral("Xいい天気ですね。"));
    press(field, Qt::Key_Backspace);
    expect(field, QStringLiteral("backspace-in-middle"), QStringLiteral("いい天気ですね。"));
    user_.commit(field, QStringLiteral("あしたも"), QStringLiteral("明日も"));

    // "いい天気" cut, then pasted back at the end and taken away again with Backspace on a selection.
    press(field, Qt::Key_Right, 4, Qt::ShiftModifier);
    press(field, Qt::Key_X, 1, Qt::ControlModifier);
    expect(field, QStringLiteral("cut"), QStringLiteral("明日もですね。"));
    WindowUser::report(QStringLiteral("e2e clipboard ") + QApplication::clipboard()->text());
    press(field, Qt::Key_End);
    press(field, Qt::Key_V, 1, Qt::ControlModifier);
    expect(field, QStringLiteral("pasted"), QStringLiteral("明日もですね。いい天気"));
    press(field, Qt::Key_Left, 4, Qt::ShiftModifier);
    press(field, Qt::Key_Backspace);
    expect(field, QStringLiteral("backspace-on-selection"), QStringLiteral("明日もですね。"));

    // Delete before "ですね" and the missing word in its place.
    press(field, Qt::Key_Home);
    press(field, Qt::Key_Right, 3);
    press(field, Qt::Key_Delete, 3);
    expect(field, QStringLiteral("delete"), QStringLiteral("明日も。"));
    user_.commit(field, QStringLiteral("はれ"), QStringLiteral("晴れ"));
    expect(field, QStringLiteral("final"), QStringLiteral("明日も晴れ。"));

    save(field);
    close();
  }

 private:
  void press(QTextEdit& field, Qt::Key key, int times = 1, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    for (int i = 0; i < times; ++i) user_.keyClick(field, key, modifiers);
  }

  void expect(QTextEdit& field, const QString& name, const QString& text) {
    try {
      user_.waitUntil([&] { return field.toPlainText() == text; }, name, 5000);
    } catch (const StepFailed&) {
      throw StepFailed(QStringLiteral("after %1 the field shows \"%2\", not \"%3\"")
                           .arg(name, field.toPlainText(), text)
                           .toStdString());
    }
    WindowUser::report(QStringLiteral("e2e corrected %1\t%2").arg(name, field.toPlainText()));
    user_.shot(QStringLiteral("21_corrected_") + name);
  }

  void save(QTextEdit& field) {
    const QStringList expected{field.toPlainText()};
    press(field, Qt::Key_S, 1, Qt::ControlModifier);
    user_.waitUntil([&] { return WindowUser::savedTexts(project_) == expected; },
                    QStringLiteral("the project file to hold the corrected text"));
    user_.waitUntil([&] { return !user_.mainWindow().windowTitle().contains(QLatin1Char('*')); },
                    QStringLiteral("the title to lose its unsaved mark"));
    for (const QString& text : WindowUser::savedTexts(project_))
      WindowUser::report(QStringLiteral("e2e saved ") + text);
  }

  // Saved just now: a question at closing is a fault; it is reported and answered with discard.
  void close() {
    user_.answerSaveQuestionsWithDiscard();
    WindowUser::report(QStringLiteral("e2e closing"));
    user_.mainWindow().close();
  }

  WindowUser& user_;
  QString project_;
};

}  // namespace

void correctTextPhase(WindowUser& user) { CorrectText(user).run(); }

}  // namespace tavrin::e2e
