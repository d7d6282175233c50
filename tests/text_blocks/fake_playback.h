#pragma once

#include <QCoro/QCoroTask>

#include "support/coroutine_gate.h"
#include "text_blocks/playback_control.h"

namespace tavrin::test {

// Playback that is playing until stopped; the stop ends when its gate opens (at once while it is
// open, as it is at first).
class FakePlayback : public PlaybackControl {
 public:
  bool isPlaying() const override { return playing; }
  QCoro::Task<void> playStop() override {
    co_await stopGate.wait();
    playing = false;
  }
  bool playing = false;
  CoroutineGate stopGate;
};

}  // namespace tavrin::test
