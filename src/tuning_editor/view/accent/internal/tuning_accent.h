#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "core/tuning/tuning_edit_data_notifier.h"
#include "platform/rebuild_gate.h"
#include "platform/signal.h"
#include "platform/subscription.h"
#include "tuning_editor/accent/tuning_accent_mode.h"
#include "tuning_editor/internal/tuning_column.h"
#include "tuning_editor/tuning_edit_gesture_services.h"

namespace tavrin {

class TuningAccentPattern;
class TuningAccentPause;
class TuningDataEditorController;

// The accent page's strip for the sentence shown, on the columns the kana row repeats: the
// sentence-start column, each phrase's accent pattern with the pause column after it, and in a text
// block the sentence-end type and pause columns. It rebuilds when the sentences or the sentence
// shown change: a phrase position keeps its pattern widget (and so its hover); a pause column, and
// the sentence's own columns, stay as they are while what they show (the phrase's pause, the
// sentence's start and end) stays, and only those of what changed are made afresh. The last 34
// pixels of its height lie over the kana row; only the split lines reach into them. UI thread only.
class TuningAccent : public QWidget {
  Q_OBJECT
 public:
  // `joinUnit` gives the tuning settings' automation edit unit at each join (accentPhrase when
  // empty).
  // With `gestures` the pause columns, the sentence's start and end pauses and its end type take
  // their clicks and menus; without, the page edits accents and phrases only.
  TuningAccent(TuningDataEditorController& controller, TuningAccentModeEnum mode,
               std::function<JoinParameterUnit()> joinUnit, const TuningEditGestureServices* gestures = nullptr,
               QWidget* parent = nullptr);

  TuningAccentModeEnum mode() const { return mode_; }
  const TuningColumns& columns() const { return columns_; }
  const std::vector<TuningAccentPattern*>& patterns() const { return patterns_; }
  // The pause columns after the phrases, in phrase order.
  std::vector<TuningAccentPause*> pauses() const;
  // The widget of each sentence-start, -end type and -end pause column, in column order.
  const std::vector<QPointer<QWidget>>& sentenceColumns() const { return sentenceColumns_; }
  QSize sizeHint() const override;
  // Announced after the strip was made again (not when a change left it as it stood).
  Signal<>& rebuilt() { return rebuilt_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void rebuild();
  void build();
  void place();
  QWidget* makeSentenceColumn(const TuningColumn& column, int sentenceIndex);

  TuningDataEditorController& controller_;
  TuningAccentModeEnum mode_;
  std::function<JoinParameterUnit()> joinUnit_;
  std::optional<TuningEditGestureServices> gestures_;
  TuningColumns columns_;
  // What the strip was last built from; none before the first build.
  std::optional<std::pair<int, std::optional<Sentence>>> built_;
  std::vector<TuningAccentPattern*> patterns_;
  std::vector<QPointer<TuningAccentPause>> pauses_;
  std::vector<QPointer<QWidget>> sentenceColumns_;
  Signal<> rebuilt_;
  std::vector<Subscription> subscriptions_;
  RebuildGate gate_;
  // The size the enclosing layout last heard of.
  QSize laidOut_;
};

}  // namespace tavrin
