#pragma once

#include <functional>

namespace tavrin {

// Runs work once the window has drawn the frame that shows the latest change, so that a focus move
// reaches a text field that exists by then (a block inserted a moment ago). QueuedFrameScheduler
// serves it in the program; tests run the queued work by hand. UI thread only.
class FrameScheduler {
 public:
  virtual ~FrameScheduler() = default;
  virtual void afterNextFrame(std::function<void()> work) = 0;
};

}  // namespace tavrin
