#pragma once

#include <QCoro/QCoroTask>

#include "platform/signal.h"
#include "text_blocks/playback_control.h"
#include "text_blocks/text_editor_services.h"

namespace tavrin::test {

// The player as the pause controls and the kana row see it.
class FakeGesturePlayer : public PlayerActivity, public PlaybackControl {
 public:
  bool isPlaying() const override { return playing; }
  bool isPlayingOrReady() const override { return playing || ready; }
  Signal<bool>& playingChanged() override { return changed; }
  QCoro::Task<void> playStop() override {
    ++stops;
    playing = false;
    ready = false;
    co_return;
  }

  bool playing = false;
  bool ready = false;
  int stops = 0;
  Signal<bool> changed;
};

}  // namespace tavrin::test
