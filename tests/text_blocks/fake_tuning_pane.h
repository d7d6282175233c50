#pragma once

#include "text_blocks/tuning_pane_link.h"

namespace tavrin::test {

// The tuning pane's sentence and playback start as a test sets them; counts its rebuilds.
class FakeTuningPane : public TuningPaneLink {
 public:
  void rebuildWidgets() override { ++rebuilds; }
  int currentSentenceIndex() const override { return sentenceIndex; }
  int playbackStartPosition() const override { return startPosition; }
  void setPlaybackStartPosition(int value) override { startPosition = value; }

  int rebuilds = 0;
  int sentenceIndex = 0;
  int startPosition = 0;
};

}  // namespace tavrin::test
