#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "tuning_editor/tuning_accent_mode.h"
#include "tuning_editor/tuning_column.h"
#include "tuning_editor/tuning_edit_gesture_services.h"

class QWidget;

namespace tavrin {

class TuningAccentBosEosPause;
class TuningAccentEos;
class TuningAccentPauseArea;

// Puts the pause columns, the sentence pause columns and the sentence-end type control onto an
// accent strip, at the strip's columns and below its top band (where the join controls are). The
// phrases' pause columns are made afresh at each placing; the sentence's own controls keep their
// state while the same sentence is shown. A text block gets all of them, the word register page
// only the pause columns after the phrases. UI thread only.
class TuningAccentPauseColumns {
 public:
  // `strip` becomes the columns' parent and must outlive this object.
  TuningAccentPauseColumns(QWidget& strip, TuningEditGestureServices services, TuningAccentModeEnum mode);
  ~TuningAccentPauseColumns();
  TuningAccentPauseColumns(const TuningAccentPauseColumns&) = delete;
  TuningAccentPauseColumns& operator=(const TuningAccentPauseColumns&) = delete;

  // Places the controls of sentence `sentenceIndex` at `columns` (the strip's), the strip being
  // `height` high.
  void place(const TuningColumns& columns, int sentenceIndex, int height);

  // The pause column after phrase `accentIndex`; null when it has none.
  TuningAccentPauseArea* pauseAfter(int accentIndex) const;
  TuningAccentBosEosPause* bosPause() const { return bosPause_; }
  TuningAccentBosEosPause* eosPause() const { return eosPause_; }
  TuningAccentEos* eosType() const { return eosType_; }

 private:
  void clearPhrasePauses();
  void clearSentenceControls();

  QWidget& strip_;
  TuningEditGestureServices services_;
  TuningAccentModeEnum mode_;
  int sentenceIndex_ = -1;
  std::vector<QPointer<TuningAccentPauseArea>> pauses_;
  QPointer<TuningAccentBosEosPause> bosPause_;
  QPointer<TuningAccentBosEosPause> eosPause_;
  QPointer<TuningAccentEos> eosType_;
};

}  // namespace tavrin
