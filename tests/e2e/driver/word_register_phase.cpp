/*
 * Checks that a word registered in the user dictionary changes how a block is read. The block is
 * typed and its reading noted, the word is registered through the dialog, and a small edit then
 * has the block analysed again until the new reading appears. Readings come from the tuning pane's
 * accent patterns, and the registration is confirmed from the dictionary file itself. Every step
 * goes through WindowUser, whose waits end the walk with StepFailed.
 */
#include "word_register_phase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>
#include <algorithm>
#include <vector>

#include "window_user.h"

namespace tavrin::e2e {

namespace {

const QString kTyped = QStringLiteral("tavrin");
// The headline as the register page stores it: ASCII in full width.
const QString kHeadline = QStringLiteral("ｔａｖｒｉｎ");
// In katakana, as the accent patterns show it; the register page is given the same reading in
// hiragana.
const QString kReading = QStringLiteral("タブリン");

// The kana of the block's analysis as the main tuning pane's accent page shows it, phrase by phrase.
QString analysedReading() {
  // Without the pane or any visible pattern the result is empty, which run takes as "not analysed
  // yet".
  QWidget* pane = WindowUser::visible(QStringLiteral("SerifTuning"));
  if (!pane) return {};
  std::vector<QWidget*> patterns;
  for (QWidget* pattern : pane->findChildren<QWidget*>(QStringLiteral("TuningAccentPattern"))) {
    if (pattern->isVisible()) patterns.push_back(pattern);
  }
  // findChildren does not go by screen position, so the patterns are put in order from left to
  // right.
  std::sort(patterns.begin(), patterns.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
  QString kana;
  // Joined without a separator, so a word split over two phrases is still found: "タブ" and "リン"
  // give "タブリン".
  for (QWidget* pattern : patterns) kana += pattern->accessibleName();
  return kana;
}

class WordRegisterWalk {
 public:
  explicit WordRegisterWalk(WindowUser& user) : user_(user) {}

  void run() {
    QTextEdit& block = user_.focusOnlyBlock();
    user_.typeLatin(block, kTyped);
    user_.waitUntil([&] { return !analysedReading().isEmpty(); }, QStringLiteral("the block's analysis"));
    const QString before = analysedReading();
    WindowUser::report(QStringLiteral("e2e word reading before ") + before);
    // If the reading were there already, the last wait would succeed without the registration
    // having done anything.
    if (before.contains(kReading)) throw StepFailed("the block reads as the word to register already");
    user_.shot(QStringLiteral("51_block_before"));

    registerWord();
    user_.closeUserDictionaryDialog();

    // An edit of the block has it analysed again, now with the registered word.
    QPointer<QTextEdit> field = &block;
    user_.click(*field->viewport());
    user_.waitUntil([&] { return field && field->hasFocus(); }, QStringLiteral("the block's field to take the focus"));
    // The click left the cursor somewhere in the text; End moves it behind the word, so the "。"
    // does not split "tavrin" and keep it from matching the entry.
    user_.keyClick(*field, Qt::Key_End);
    user_.commit(*field, QStringLiteral("。"), QStringLiteral("。"));
    // Looks for the reading anywhere in the kana, since the analysis may show more around it.
    user_.waitUntil([&] { return analysedReading().contains(kReading); },
                    QStringLiteral("the block to read ") + kReading);
    WindowUser::report(QStringLiteral("e2e word reading after ") + analysedReading());
    user_.shot(QStringLiteral("56_block_after"));
    user_.saveAndClose();
  }

 private:
  void registerWord() {
    user_.clickMenuItem(QStringLiteral("menuTool"), QStringLiteral("menuItemUserDictionary"));
    user_.waitVisible(QStringLiteral("dictionaryEntryTable"));
    QWidget* add = user_.waitVisible(QStringLiteral("dictionaryNewRegistrationButton"));
    user_.click(*add);
    QWidget* page = user_.waitVisible(QStringLiteral("wordDictionaryEntryRegister"));
    auto* headline = page->findChild<QLineEdit*>(QStringLiteral("wordHeadlineField"));
    auto* reading = page->findChild<QLineEdit*>(QStringLiteral("wordReadingField"));
    if (!headline || !reading) throw StepFailed("the register page has no headline or reading field");
    user_.click(*headline);
    user_.typeLatin(*headline, kTyped);
    user_.click(*reading);
    // Leaving the headline gave it its stored form.
    user_.waitUntil([&] { return headline->text() == kHeadline; }, QStringLiteral("the headline ") + kHeadline);
    user_.commit(*reading, QStringLiteral("たぶりん"), QStringLiteral("たぶりん"));
    user_.waitUntil([&] { return reading->text() == QStringLiteral("たぶりん"); }, QStringLiteral("the typed reading"));
    user_.shot(QStringLiteral("52_word_register_page"));
    QWidget* registerButton = page->findChild<QWidget*>(QStringLiteral("registerButton"));
    if (!registerButton) throw StepFailed("the register page has no 登録");
    // The press takes the focus from the reading, which then becomes katakana before the entry is taken.
    user_.clickFaceWhenEnabled(*registerButton, QStringLiteral("登録"));
    // The table showing again means that the page has given way to the list.
    user_.waitVisible(QStringLiteral("dictionaryEntryTable"));
    // Polls the file on disk, so the walk goes on only once the entry has been written. This needs
    // the dialog open, because the file's path is read from its field.
    user_.waitUntil([&] { return !registeredLine().isEmpty(); }, QStringLiteral("the word in the dictionary file"));
    WindowUser::report(QStringLiteral("e2e word registered ") + registeredLine());
    user_.shot(QStringLiteral("53_word_listed"));
  }

  // The line of the registered headline in the word dictionary the dialog shows, or "".
  static QString registeredLine() {
    auto* path = qobject_cast<QLineEdit*>(WindowUser::visible(QStringLiteral("dictionaryPathField")));
    if (!path) return {};
    QFile file(path->text());
    // A file that cannot be opened counts as "not registered yet", and the caller's next poll
    // tries again.
    if (!file.open(QIODevice::ReadOnly)) return {};
    for (const QByteArray& line : file.readAll().split('\n')) {
      const QString text = QString::fromUtf8(line);
      // The semicolons on both sides make the whole field match: ";ｔａｖｒｉｎ;" is found, while a
      // longer headline that only starts with it is not.
      if (text.contains(QLatin1Char(';') + kHeadline + QLatin1Char(';'))) return text;
    }
    return {};
  }

  WindowUser& user_;
};

}  // namespace

void wordRegisterPhase(WindowUser& user) { WordRegisterWalk(user).run(); }

}  // namespace tavrin::e2e
