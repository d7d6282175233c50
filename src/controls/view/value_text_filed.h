#pragma once

#include <QLineEdit>

#include "controls/focus_node.h"
#include "controls/tuning_slider_model.h"

namespace tavrin {

// The slider's value field: shows the value with the setting's decimals, takes typed numbers on
// Enter and focus loss, and steps with the arrow keys (10 steps with Shift).
class ValueTextFiled : public QLineEdit {
  Q_OBJECT
 public:
  // `model` must outlive the field.
  explicit ValueTextFiled(TuningSliderModel& model, QWidget* parent = nullptr);
  ~ValueTextFiled() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  TuningSliderModel& model_;
  FocusNode focus_;
  // Reports the field's focus to `focus_`; goes before it (see the destructor).
  QObject* binding_ = nullptr;
};

}  // namespace tavrin
