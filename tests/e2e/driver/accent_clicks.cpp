/*
 * Finds the visible accent patterns of a pane, picks a mora whose level one click can flip, and
 * makes that click. Each pattern is read through its accessible description, a string of H and L
 * with one letter per mora. chooseMora works out the string before the click and the one expected
 * after it, nodeCentre turns the mora into a point, and clickMora waits until the widget shows the
 * expected string.
 */
#include "accent_clicks.h"

#include <QPointer>
#include <QTest>
#include <algorithm>

#include "window_user.h"

namespace tavrin::e2e {

std::vector<QWidget*> patternsOf(QWidget& pane) {
  std::vector<QWidget*> patterns;
  for (QWidget* pattern : pane.findChildren<QWidget*>(QStringLiteral("TuningAccentPattern"))) {
    if (pattern->isVisible()) patterns.push_back(pattern);
  }
  // x() is relative to the parent widget, so this order is left to right for patterns that share a
  // parent.
  std::sort(patterns.begin(), patterns.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
  return patterns;
}

QString levelsOf(QWidget& pane) {
  QString levels;
  for (QWidget* pattern : patternsOf(pane)) levels += pattern->accessibleDescription();
  return levels;
}

std::optional<Choice> chooseMora(const std::vector<QWidget*>& patterns) {
  int before = 0;
  for (QWidget* pattern : patterns) {
    const QString levels = pattern->accessibleDescription();
    const int n = static_cast<int>(levels.size());
    const int firstHigh = static_cast<int>(levels.indexOf(u'H'));
    const int lastHigh = static_cast<int>(levels.lastIndexOf(u'H'));
    // LHL has its last H at 1, so mora 2 rises and LHH is expected.
    if (firstHigh >= 0 && lastHigh + 1 < n) {
      QString after = levels;
      after[lastHigh + 1] = u'H';
      return Choice{pattern, lastHigh + 1, before + lastHigh + 1, true, levels, after};
    }
    // The last mora is high here: LHH has its highs at 1 and 2, so mora 2 falls and LHL is
    // expected. LH has a single high and is passed over.
    if (firstHigh >= 0 && lastHigh > firstHigh) {
      QString after = levels;
      after[lastHigh] = u'L';
      return Choice{pattern, lastHigh, before + lastHigh, false, levels, after};
    }
    before += n;
  }
  return std::nullopt;
}

// With a height of 152 the area is 90 and the distance 46, so the high row lies at y 50 and the
// low row at 96; mora 2 has x 80.
QPoint nodeCentre(const QWidget& pattern, int moraIndex, bool high) {
  const double area = pattern.height() - 34 - 28;
  const double distance = area / 3 + 16;
  const double highY = 28 + (area - (distance + 16)) / 2 + 8;
  return QPoint(32 * moraIndex + 16, static_cast<int>(high ? highY : highY + distance));
}

void clickMora(WindowUser& user, const Choice& choice) {
  // The QPointer turns null if the pattern is destroyed, and the waits below then read false
  // instead of using a dead widget.
  QPointer<QWidget> pattern = choice.pattern;
  const bool wasHigh = choice.before[choice.moraIndex] == u'H';
  const QPoint node = nodeCentre(*pattern, choice.moraIndex, wasHigh);
  QTest::mouseMove(pattern, node);
  user.waitUntil([&] { return pattern && pattern->underMouse(); }, QStringLiteral("the pointer on the node"));
  QTest::mouseClick(pattern, Qt::LeftButton, Qt::NoModifier, node);
  user.waitUntil([&] { return pattern && pattern->accessibleDescription() == choice.after; },
                 QStringLiteral("the pattern ") + choice.after);
}

}  // namespace tavrin::e2e
