#pragma once

namespace tavrin {

// Where a tuning editor saves the undo state before it applies an edit. The host decides whose
// history that is: the main tuning pane routes it to the selected text block, a dictionary page to a
// sink of its own. UI thread only.
class TuningHistorySink {
 public:
  virtual ~TuningHistorySink() = default;
  // Saves the state of the moment as one undo step (an entry equal to the newest is not saved).
  virtual void saveHistory() = 0;
};

// A sink for editors whose edits are not undone (or are undone elsewhere).
class NoTuningHistory : public TuningHistorySink {
 public:
  void saveHistory() override {}
};

}  // namespace tavrin
