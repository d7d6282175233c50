#include "volume_phase.h"

#include <QAbstractButton>
#include <QDir>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <vector>

#include "window_user.h"

namespace tavrin::e2e {

namespace {

// Three phrases or more, each with voiced morae.
const char* const kVolumeLine = "さくらがきれいにさいた。";

// The phrases' accent patterns under the value bars, left to right (faded, but laid out).
std::vector<QWidget*> patternsUnder(QWidget& row) {
  std::vector<QWidget*> patterns;
  for (QWidget* pattern : row.parentWidget()->findChildren<QWidget*>(QStringLiteral("TuningAccentPattern"))) {
    if (pattern->isVisible()) patterns.push_back(pattern);
  }
  std::sort(patterns.begin(), patterns.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
  return patterns;
}

// The page tab of the tuning pane that shows `text`.
QAbstractButton* tabOf(QWidget& pane, const QString& text) {
  for (auto* tab : pane.findChildren<QAbstractButton*>()) {
    if (tab->inherits("tavrin::TuningPageSelectButton") && tab->isVisible() && tab->text() == text) return tab;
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

    user_.click(*WindowUser::required(tabOf(*pane, QStringLiteral("音量")), QStringLiteral("the volume tab")));
    QWidget* row = user_.waitVisible(QStringLiteral("AutomationBarRow"));
    std::vector<QWidget*> patterns;
    user_.waitUntil(
        [&] {
          patterns = patternsUnder(*row);
          return patterns.size() >= 3;
        },
        QStringLiteral("the volume page's phrases"));
    user_.shot(QStringLiteral("41_volume_page"));

    // Above the band is the highest value; the band's middle is the line's own level.
    const auto centreOf = [&](QWidget* pattern, int y) {
      return QPoint(pattern->mapTo(row, pattern->rect().center()).x(), y);
    };
    const QPoint top = centreOf(patterns[1], 8);
    const QPoint level = centreOf(patterns[2], 16 + (row->height() - 16 - 40) / 2);
    QTest::mouseMove(row, top);
    QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, top);
    QTest::mouseMove(row, top + QPoint(6, 0));
    QTest::mouseMove(row, level);
    user_.shot(QStringLiteral("42_volume_drag"));
    QTest::mouseRelease(row, Qt::LeftButton, Qt::NoModifier, level);
    QWidget& window = user_.mainWindow();
    user_.waitUntil([&] { return window.windowTitle().contains(QLatin1Char('*')); },
                    QStringLiteral("the edit to mark the project unsaved"));
    user_.shot(QStringLiteral("43_volume_raised"));
    WindowUser::report(QStringLiteral("e2e volume kept 0 %1").arg(moraCount(*patterns[0])));
    WindowUser::report(
        QStringLiteral("e2e volume raised %1 %2").arg(moraCount(*patterns[0])).arg(moraCount(*patterns[1])));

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
