#pragma once

#include <QWidget>

#include "platform/subscription.h"
#include "tuning_editor/tuning_accent_mode.h"
#include "tuning_editor/tuning_column.h"

namespace tavrin {

class TuningDataEditorController;

// The kana of the sentence shown, one mora per column along the bottom of the edit area, drawn only:
// the readings' editing (menus, devoicing) belongs to the kana row of the accent page.
class KanaRowStrip : public QWidget {
  Q_OBJECT
 public:
  KanaRowStrip(TuningDataEditorController& controller, TuningAccentModeEnum mode, QWidget* parent = nullptr);

  const TuningColumns& columns() const { return columns_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void relayout();

  TuningDataEditorController& controller_;
  TuningAccentModeEnum mode_;
  TuningColumns columns_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace tavrin
