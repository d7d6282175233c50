#pragma once

#include "controls/slider_controller.h"
#include "controls/text_editing_controller.h"
#include "controls/tuning_slider_binding.h"
#include "controls/tuning_slider_value.h"
#include "platform/signal.h"

namespace tavrin {

// Drawing style and direction of a slider. The filled-difference style is vertical only.
enum class SliderStyle { plain, filledDifference };
enum class SliderOrientation { horizontal, vertical };

// When a drag writes: at every move, or once when the pointer is released (the shown value
// follows the pointer meanwhile), so that a drag can be one undo entry.
enum class DragWrite { eachMove, onRelease };

// The widget-free side of one slider with its value field: turns the selected number into the
// shown value, writes changes back through the binding, owns the field's text, and announces a
// new shown value only when the selected number really changed, so that other changes of the
// same cell (another slider's number) redraw nothing here. UI thread only.
class TuningSliderModel {
 public:
  // Fails with an ArgumentError for the filled-difference style in a horizontal layout.
  TuningSliderModel(SliderSetting setting, SliderStyle style, SliderOrientation orientation,
                    TuningSliderBinding binding, SliderValueMode mode = SliderValueMode::absolute, double baseValue = 0,
                    DragWrite dragWrite = DragWrite::eachMove);
  TuningSliderModel(const TuningSliderModel&) = delete;
  TuningSliderModel& operator=(const TuningSliderModel&) = delete;

  const SliderSetting& setting() const { return value_.setting; }
  SliderStyle style() const { return style_; }
  SliderOrientation orientation() const { return orientation_; }
  double baseValue() const { return value_.baseValue; }

  // The value the field and slider show now.
  double shownValue() const { return shown_; }

  // Made afresh from the shown value, as every step starts from what is shown.
  SliderController controller();

  TextEditingController& textController() { return text_; }

  // A drag of the slider's thumb begins or ends. With DragWrite::onRelease the moves in between
  // only move the shown value, and the end writes the last one if it differs from the stored one.
  void beginDrag();
  void endDrag();
  bool isDragging() const { return dragging_; }

  // The new shown value, published only when the selected number changed.
  Signal<double>& shownValueChanged() { return shownValueChanged_; }

 private:
  void refresh();
  void show(double shown);
  void write(double shown);

  TuningSliderValue value_;
  SliderStyle style_;
  SliderOrientation orientation_;
  TuningSliderBinding binding_;
  TextEditingController text_;
  double selected_;
  double shown_;
  DragWrite dragWrite_;
  bool dragging_ = false;
  Signal<double> shownValueChanged_;
  Subscription subscription_;
};

}  // namespace tavrin
