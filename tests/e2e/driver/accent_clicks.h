#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

namespace tavrin::e2e {

class WindowUser;

// A click on one accent node that changes one mora's level.
struct Choice {
  QWidget* pattern = nullptr;
  int moraIndex = 0;
  // The mora's index among all morae of the sentence.
  int sentenceMoraIndex = 0;
  bool rises = false;
  QString before;
  QString after;
};

// The visible accent patterns inside `pane`, from left to right.
std::vector<QWidget*> patternsOf(QWidget& pane);

// The levels ("LHH…") of the visible patterns inside `pane`, joined.
QString levelsOf(QWidget& pane);

// A click that changes exactly one mora under the text block's rules: the first low mora after a
// fall rises (the fall moves one on), or the last high mora of a run of two or more falls.
std::optional<Choice> chooseMora(const std::vector<QWidget*>& patterns);

// Node k's centre in its pattern: 32 per mora, the two rows centred in the pattern area under the
// 28-high splitter band, the last 34 pixels lying over the kana row.
QPoint nodeCentre(const QWidget& pattern, int moraIndex, bool high);

// Points at the chosen node, clicks it and waits for its pattern to show the new levels.
void clickMora(WindowUser& user, const Choice& choice);

}  // namespace tavrin::e2e
