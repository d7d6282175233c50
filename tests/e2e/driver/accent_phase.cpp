/*
 * Walks the accent page once: it types a fixed line, exports, flips the level of one mora with the
 * mouse, exports again, then saves and closes. accentPhase runs an AccentWalk, which takes the
 * choice of mora and its position from the accent_clicks functions and drives the window through
 * WindowUser. The two exports go to "before" and "after" under the export folder, so the click has
 * to lie between them.
 */
#include "accent_phase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <optional>
#include <vector>

#include "accent_clicks.h"
#include "window_user.h"

namespace tavrin::e2e {

namespace {

// A line whose phrases have a fall or a run of high morae in them, so that one mora can be raised or
// lowered alone. It starts with a consonant: the label file leaves out the first phoneme.
const char* const kLine = "さくらがきれいにさいた。";

class AccentWalk {
 public:
  explicit AccentWalk(WindowUser& user) : user_(user), exportFolder_(qEnvironmentVariable("TAVRIN_E2E_EXPORT")) {}

  void run() {
    openMainPage();
    typeLine();
    QWidget* pane = user_.waitVisible(QStringLiteral("SerifTuning"));
    std::optional<Choice> choice;
    // Each poll looks the patterns up again. While the page shows none, chooseMora gets an empty
    // list and returns nothing, so the wait goes on.
    user_.waitUntil(
        [&] {
          choice = chooseMora(patternsOf(*pane));
          return choice.has_value();
        },
        QStringLiteral("the accent page to show a phrase with a fall"));
    user_.shot(QStringLiteral("31_accent_page"));
    user_.exportFromTuningBar(QDir(exportFolder_).filePath(QStringLiteral("before")));

    QPointer<QWidget> pattern = choice->pattern;
    // The node to click is the one at the mora's present level: the upper row for a mora that will
    // fall, the lower row for one that will rise.
    const bool wasHigh = choice->before[choice->moraIndex] == u'H';
    const QPoint node = nodeCentre(*pattern, choice->moraIndex, wasHigh);
    // These are the steps of clickMora with a screenshot between pointing and clicking.
    QTest::mouseMove(pattern, node);
    user_.waitUntil([&] { return pattern->underMouse(); }, QStringLiteral("the pointer on the node"));
    user_.shot(QStringLiteral("32_accent_suggestion"));
    QTest::mouseClick(pattern, Qt::LeftButton, Qt::NoModifier, node);
    user_.waitUntil([&] { return pattern && pattern->accessibleDescription() == choice->after; },
                    QStringLiteral("the pattern ") + choice->after);
    user_.shot(QStringLiteral("33_accent_changed"));
    WindowUser::report(QStringLiteral("e2e accent pattern %1 %2").arg(choice->before, choice->after));
    // Counted from the patterns as they stand after the click; a click changes letters but not
    // their number, so LHH and HL give 5.
    int morae = 0;
    for (QWidget* shown : patternsOf(*pane)) morae += static_cast<int>(shown->accessibleDescription().size());
    WindowUser::report(QStringLiteral("e2e accent morae %1").arg(morae));
    WindowUser::report(QStringLiteral("e2e accent mora %1 %2")
                           .arg(choice->sentenceMoraIndex)
                           .arg(choice->rises ? QStringLiteral("rise") : QStringLiteral("fall")));
    user_.exportFromTuningBar(QDir(exportFolder_).filePath(QStringLiteral("after")));

    // Saved, so that closing asks nothing.
    user_.saveAndClose();
  }

 private:
  void openMainPage() {
    editor_ = &user_.openMainPage();
    user_.waitUntil([&] { return field() != nullptr; }, QStringLiteral("a block"));
  }

  // inherits() compares the class name as text, so the driver needs no header of the editor's
  // field class. Relies on editor_, which openMainPage() sets.
  QTextEdit* field() const {
    for (auto* field : editor_->findChildren<QTextEdit*>()) {
      if (field->inherits("tavrin::TextBlockTextField") && field->isVisible()) return field;
    }
    return nullptr;
  }

  void typeLine() {
    QTextEdit* line = field();
    // A QTextEdit gets its mouse events through its viewport, so the click goes there and not to
    // the field itself.
    user_.click(*line->viewport());
    user_.waitUntil([&] { return line->hasFocus(); }, QStringLiteral("the block's field to take the focus"));
    const QString text = QString::fromUtf8(kLine);
    // Reading and converted text are the same here: the line is committed as it stands.
    user_.commit(*line, text, text);
    user_.waitUntil([&] { return line->toPlainText() == text; }, QStringLiteral("the typed line"));
  }

  WindowUser& user_;
  QString exportFolder_;
  QWidget* editor_ = nullptr;
};

}  // namespace

void accentPhase(WindowUser& user) { AccentWalk(user).run(); }

}  // namespace tavrin::e2e
