#pragma once

#include <QWidget>

#include "platform/subscription.h"
#include "tuning_editor/automation_bar_layout_func.h"
#include "tuning_editor/automation_parameter.h"
#include "tuning_editor/automation_view_settings.h"

namespace tavrin {

class TuningDataEditorController;

// The value bars of one parameter over the sentence shown, drawn without interaction: the leading bar
// at the whole-line value, the bar over leading sentences without phrases, and one bar per mora. Paints
// only the bars that meet the exposed area and follows the edited data and the sentence shown.
class ValueBarStrip : public QWidget {
  Q_OBJECT
 public:
  ValueBarStrip(TuningDataEditorController& controller, AutomationParameter parameter,
                const AutomationViewSettings& settings, QWidget* parent = nullptr);

  const AutomationBarRowLayout& rowLayout() const { return row_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void relayout();

  TuningDataEditorController& controller_;
  AutomationParameter parameter_;
  AutomationViewSettings settings_;
  AutomationBarRowLayout row_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace tavrin
