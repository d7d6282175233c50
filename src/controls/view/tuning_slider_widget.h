#pragma once

#include <QWidget>
#include <memory>

#include "controls/tuning_slider_model.h"

namespace tavrin {

class BasicSlider;
class FilledDiffSlider;
class ValueTextFiled;

// A slider with its value field, label and unit. It shows what its model reads from the user's
// cell and repaints only when that number changes; every change goes back through the model.
class TuningSliderWidget : public QWidget {
  Q_OBJECT
 public:
  explicit TuningSliderWidget(std::unique_ptr<TuningSliderModel> model, QWidget* parent = nullptr);
  ~TuningSliderWidget() override;

  TuningSliderModel& model() { return *model_; }
  ValueTextFiled* valueField() const { return field_; }
  // The slider part: a FilledDiffSlider or a BasicSlider.
  QWidget* slider() const { return slider_; }

 private:
  void showValue(double value);
  void onWheel(class QWheelEvent& event);

  std::unique_ptr<TuningSliderModel> model_;
  ValueTextFiled* field_ = nullptr;
  QWidget* slider_ = nullptr;
  FilledDiffSlider* filled_ = nullptr;
  BasicSlider* basic_ = nullptr;
};

}  // namespace tavrin
