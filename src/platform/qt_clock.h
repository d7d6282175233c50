#pragma once

#include <QElapsedTimer>

#include "platform/clock.h"

namespace tavrin {

// The real clock: QElapsedTimer for time, QTimer (precise) for timers. Timers fire on the thread
// that creates them, which must run a Qt event loop.
class QtClock : public Clock {
 public:
  QtClock();

  std::chrono::milliseconds now() const override;
  std::unique_ptr<Timer> createTimer() override;

 private:
  QElapsedTimer elapsed_;
};

}  // namespace tavrin
