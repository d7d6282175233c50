#pragma once

#include <QWidget>
#include <vector>

#include "platform/subscription.h"
#include "tuning_editor/tuning_accent_mode.h"
#include "tuning_editor/tuning_column.h"
#include "tuning_editor/view/tuning_accent_pause_columns.h"

namespace tavrin {

class TuningDataEditorController;

// The accent page's strip of pause controls for the sentence shown: the pause columns after its
// phrases, its start and end pauses and its end type, on the accent strip's columns. It follows the
// edited sentences and the sentence index. UI thread only.
class TuningAccentPauseStrip : public QWidget {
  Q_OBJECT
 public:
  TuningAccentPauseStrip(TuningEditGestureServices services, TuningAccentModeEnum mode, QWidget* parent = nullptr);

  const TuningColumns& columns() const { return columns_; }
  TuningAccentPauseColumns& pauseColumns() { return pauseColumns_; }
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void relayout();

  TuningDataEditorController& editor_;
  TuningAccentModeEnum mode_;
  TuningColumns columns_;
  TuningAccentPauseColumns pauseColumns_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace tavrin
