#include "controls/tuning_slider_model.h"

#include "core/app_error.h"

namespace tavrin {

TuningSliderModel::TuningSliderModel(SliderSetting setting, SliderStyle style, SliderOrientation orientation,
                                     TuningSliderBinding binding, SliderValueMode mode, double baseValue,
                                     DragWrite dragWrite)
    : value_{std::move(setting), mode, baseValue},
      style_(style),
      orientation_(orientation),
      binding_(std::move(binding)),
      dragWrite_(dragWrite) {
  if (style_ == SliderStyle::filledDifference && orientation_ == SliderOrientation::horizontal) {
    throw ArgumentError("FilledDiffSlider は現状横向きに対応していません。");
  }
  selected_ = binding_.read();
  shown_ = value_.shownValue(selected_);
  SliderController(text_, value_.setting, shown_, {}).updateParameterText(shown_);
  subscription_ = binding_.listen([this] { refresh(); });
}

SliderController TuningSliderModel::controller() {
  return SliderController(text_, value_.setting, shown_, [this](double shown) { write(shown); });
}

void TuningSliderModel::write(double shown) {
  if (dragging_ && dragWrite_ == DragWrite::onRelease) {
    show(shown);
    return;
  }
  binding_.write(value_.storedValue(shown));
  // A setter may store another number than asked (a pause in whole milliseconds), or the number it
  // had: the field shows what is stored, not what was typed.
  if (shown != shown_) SliderController(text_, value_.setting, shown_, {}).updateParameterText(shown_);
}

void TuningSliderModel::beginDrag() { dragging_ = true; }

void TuningSliderModel::endDrag() {
  if (!dragging_) return;
  dragging_ = false;
  if (dragWrite_ == DragWrite::onRelease && shown_ != value_.shownValue(selected_)) {
    binding_.write(value_.storedValue(shown_));
  }
}

void TuningSliderModel::refresh() {
  const double selected = binding_.read();
  if (selected == selected_) return;
  selected_ = selected;
  show(value_.shownValue(selected_));
}

void TuningSliderModel::show(double shown) {
  if (shown == shown_) return;
  shown_ = shown;
  // A redraw replaces what is being typed, as the field always shows the stored value.
  SliderController(text_, value_.setting, shown_, {}).updateParameterText(shown_);
  shownValueChanged_.publish(shown_);
}

}  // namespace tavrin
