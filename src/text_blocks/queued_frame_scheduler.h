#pragma once

#include "text_blocks/frame_scheduler.h"

namespace tavrin {

// Runs the work from the event loop after the events already queued, which include the repaint
// of the change that asked for it. Needs a running QCoreApplication. UI thread only.
class QueuedFrameScheduler : public FrameScheduler {
 public:
  void afterNextFrame(std::function<void()> work) override;
};

}  // namespace tavrin
