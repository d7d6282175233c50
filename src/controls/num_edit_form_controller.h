#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "controls/text_editing_controller.h"
#include "platform/clock.h"

namespace tavrin {

// The direction of one of the number field's buttons.
enum class ValueOperateStart { increase, decrease };
QString toString(ValueOperateStart value);

// The rules of the whole-number field: bringing the typed text into [min, max], one step per
// button click, and the repeating steps while a button is held, timed by the injected clock.
// The number lives as text in the user's TextEditingController; nothing of its own is kept but
// the running repetition. UI thread only.
class NumEditFormController {
 public:
  // `min` must not exceed `max`. `controller` and `clock` must outlive this object.
  NumEditFormController(TextEditingController& controller, Clock& clock, std::int64_t min, std::int64_t max,
                        std::function<void(const QString&)> onSubmitted = {});
  ~NumEditFormController();

  std::int64_t min() const { return min_; }
  std::int64_t max() const { return max_; }

  // On focus loss and before submitting: full-width digits to ASCII, empty to `min`, text that
  // is no 64-bit whole number to `max`, anything else clamped (leading zeros disappear).
  void fixValue();
  std::int64_t clampValue(std::int64_t value) const;

  // One step, only when the present text reads as ASCII digits; otherwise nothing changes.
  void valueIncrement();
  void valueDecrement();

  // While a button is held: a step now, then after 400 ms for steps 1-4, 100 ms for steps 5-20
  // and 20 ms after that. A new start replaces the running repetition.
  void valueOperateStart(ValueOperateStart direction);
  void valueOperateStop();
  bool isOperating() const;

  // Enter: fixValue, then the user's action with the resulting text.
  void onSubmitted();

  // The wait after step number `step` (1 for the first) of a held button.
  static std::chrono::milliseconds repeatDelayAfterStep(int step);

  // Drops every character but 0-9 and the full-width digits.
  static QString filterInput(const QString& text);

  TextEditingController& textController() { return controller_; }

 private:
  void step(int delta);
  void scheduleNext();

  TextEditingController& controller_;
  Clock& clock_;
  std::int64_t min_;
  std::int64_t max_;
  std::function<void(const QString&)> onSubmitted_;
  std::unique_ptr<Timer> repeatTimer_;
  ValueOperateStart direction_ = ValueOperateStart::increase;
  int stepCount_ = 0;
};

}  // namespace tavrin
