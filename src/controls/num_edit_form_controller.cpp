#include "controls/num_edit_form_controller.h"

#include <algorithm>

#include "core/app_error.h"
#include "core/text/str_converter.h"

namespace tavrin {

using std::chrono::milliseconds;

QString toString(ValueOperateStart value) {
  return value == ValueOperateStart::increase ? QStringLiteral("ValueOperateStart.increase")
                                              : QStringLiteral("ValueOperateStart.decrease");
}

namespace {

// A whole number in ASCII digits with an optional sign, within 64 bits.
std::optional<std::int64_t> readWholeNumber(const QString& text) {
  bool ok = false;
  const qlonglong value = text.toLongLong(&ok, 10);
  if (!ok) return std::nullopt;
  return static_cast<std::int64_t>(value);
}

}  // namespace

NumEditFormController::NumEditFormController(TextEditingController& controller, Clock& clock, std::int64_t min,
                                             std::int64_t max, std::function<void(const QString&)> onSubmitted)
    : controller_(controller), clock_(clock), min_(min), max_(max), onSubmitted_(std::move(onSubmitted)) {
  if (min_ > max_) throw ArgumentError("NumEditForm: min is greater than max");
}

NumEditFormController::~NumEditFormController() = default;

std::int64_t NumEditFormController::clampValue(std::int64_t value) const { return std::clamp(value, min_, max_); }

void NumEditFormController::fixValue() {
  QString text = StrConverter::fullWidthToHalfWidthWithNumStr(controller_.qText());
  if (text.isEmpty()) text = QString::number(min_);
  const std::optional<std::int64_t> value = readWholeNumber(text);
  if (!value) {
    controller_.setText(QString::number(max_));
    return;
  }
  controller_.setText(QString::number(clampValue(*value)));
}

void NumEditFormController::step(int delta) {
  const std::optional<std::int64_t> value = readWholeNumber(controller_.qText());
  if (!value) return;
  // Saturating, so that a step on the largest number cannot overflow.
  std::int64_t next = *value;
  if (delta > 0 && next < max_) next = std::max(next, min_ - 1) + 1;
  if (delta < 0 && next > min_) next = std::min(next, max_ + 1) - 1;
  controller_.setText(QString::number(clampValue(next)));
}

void NumEditFormController::valueIncrement() { step(+1); }
void NumEditFormController::valueDecrement() { step(-1); }

milliseconds NumEditFormController::repeatDelayAfterStep(int step) {
  if (step <= 4) return milliseconds(400);
  if (step <= 20) return milliseconds(100);
  return milliseconds(20);
}

void NumEditFormController::valueOperateStart(ValueOperateStart direction) {
  valueOperateStop();
  direction_ = direction;
  stepCount_ = 0;
  repeatTimer_ = clock_.createTimer();
  scheduleNext();
}

void NumEditFormController::scheduleNext() {
  direction_ == ValueOperateStart::increase ? valueIncrement() : valueDecrement();
  ++stepCount_;
  repeatTimer_->startOneShot(repeatDelayAfterStep(stepCount_), [this] { scheduleNext(); });
}

void NumEditFormController::valueOperateStop() { repeatTimer_.reset(); }

bool NumEditFormController::isOperating() const { return repeatTimer_ != nullptr && repeatTimer_->isActive(); }

void NumEditFormController::onSubmitted() {
  fixValue();
  if (onSubmitted_) onSubmitted_(controller_.qText());
}

QString NumEditFormController::filterInput(const QString& text) {
  QString result;
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= u'0' && u <= u'9') || (u >= 0xFF10 && u <= 0xFF19)) result.append(c);
  }
  return result;
}

}  // namespace tavrin
