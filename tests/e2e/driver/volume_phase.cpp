#include "volume_phase.h"

#include <QAbstractButton>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <vector>

#include "window_user.h"

namespace tavrin::e2e {

namespace {

// Three phrases or more, each with voiced morae.
const char* const kVolumeLine = "さくらがきれいにさいた。";

// The phrases' accent patterns under the value bars, left to right: the faded strip draws them from a
// strip it keeps hidden, so a pattern counts unless it was hidden itself (one that was made again).
std::vector<QWidget*> patternsUnder(QWidget& row) {
  std::vector<QWidget*> patterns;
  for (QWidget* pattern : row.parentWidget()->findChildren<QWidget*>(QStringLiteral("TuningAccentPattern"))) {
    if (!pattern->isHidden()) patterns.push_back(pattern);
  }
  std::sort(patterns.begin(), patterns.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
  return patterns;
}

// The page tab of the tuning pane that shows one of `texts` (the Japanese and the English form).
QAbstractButton* tabOf(QWidget& pane, const QStringList& texts) {
  for (auto* tab : pane.findChildren<QAbstractButton*>()) {
    if (tab->inherits("tavrin::TuningPageSelectButton") && tab->isVisible() && texts.contains(tab->text())) return tab;
  }
  return nullptr;
}

int moraCount(const QWidget& pattern) { return static_cast<int>(pattern.accessibleDescription().size()); }

class VolumeWalk {
 public:
  explicit VolumeWalk(WindowUser& user) : user_(user), exportFolder_(qEnvironmentVariable("TAVRIN_E2E_EXPORT")) {}

  void run() {
    QTextEdit& field = user_.focusOnlyBlock();
    const QString line = QString::fromUtf8(kVolumeLine);
    user_.commit(field, line, line);
    user_.waitUntil([&] { return field.toPlainText() == line; }, QStringLiteral("the typed line"));
    QWidget* pane = user_.waitVisible(QStringLiteral("SerifTuning"));
    user_.waitUntil([&] { return pane->findChildren<QWidget*>(QStringLiteral("TuningAccentPattern")).size() >= 3; },
                    QStringLiteral("the line analysed into three phrases"));
    user_.exportFromTuningBar(QDir(exportFolder_).filePath(QStringLiteral("before")));

    QAbstractButton* tab = tabOf(*pane, {QStringLiteral("音量"), QStringLiteral("Volume")});
    user_.click(*WindowUser::required(tab, QStringLiteral("the volume tab")));
    user_.waitVisible(QStringLiteral("AutomationBarRow"));
    user_.shot(QStringLiteral("41_volume_page"));
    // The row and its phrases' columns and mora counts, read at once: the page and its strip may be
    // made again meanwhile.
    QPointer<QWidget> row;
    std::vector<int> centres;
    std::vector<int> morae;
    user_.waitUntil(
        [&] {
          row = WindowUser::visible(QStringLiteral("AutomationBarRow"));
          centres.clear();
          morae.clear();
          if (!row) return false;
          for (QWidget* pattern : patternsUnder(*row)) {
            // The strip lies beside the row in their shared parent, not inside it.
            QWidget* content = row->parentWidget();
            centres.push_back(row->mapFrom(content, pattern->mapTo(content, pattern->rect().center())).x());
            morae.push_back(moraCount(*pattern));
          }
          return centres.size() >= 3;
        },
        QStringLiteral("the volume page's phrases"));

    // Above the band is the highest value; the band's middle is the line's own level.
    const QPoint top(centres[1], 8);
    const QPoint level(centres[2], 16 + (row->height() - 16 - 40) / 2);
    QTest::mouseMove(row, top);
    QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, top);
    QTest::mouseMove(row, top + QPoint(6, 0));
    QTest::mouseMove(row, level);
    if (!row) throw StepFailed("the value bars were made again during the drag");
    user_.shot(QStringLiteral("42_volume_drag"));
    if (!row) throw StepFailed("the value bars were made again during the drag");
    QTest::mouseRelease(row, Qt::LeftButton, Qt::NoModifier, level);
    QWidget& window = user_.mainWindow();
    user_.waitUntil([&] { return window.windowTitle().contains(QLatin1Char('*')); },
                    QStringLiteral("the edit to mark the project unsaved"));
    user_.shot(QStringLiteral("43_volume_raised"));
    WindowUser::report(QStringLiteral("e2e volume kept 0 %1").arg(morae[0]));
    WindowUser::report(QStringLiteral("e2e volume raised %1 %2").arg(morae[0]).arg(morae[1]));

    user_.exportFromTuningBar(QDir(exportFolder_).filePath(QStringLiteral("after")));
    user_.saveAndClose();
  }

 private:
  WindowUser& user_;
  QString exportFolder_;
};

}  // namespace

void volumePhase(WindowUser& user) { VolumeWalk(user).run(); }

}  // namespace tavrin::e2e
