#include "core/debouncer.h"

namespace tavrin {

Debouncer::Debouncer(Clock& clock, std::chrono::milliseconds quietPeriod)
    : quietPeriod_(quietPeriod), timer_(clock.createTimer()) {}

void Debouncer::run(std::function<void()> action) {
  timer_->stop();
  timer_->startOneShot(quietPeriod_, std::move(action));
}

}  // namespace tavrin
