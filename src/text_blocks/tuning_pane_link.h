#pragma once

namespace tavrin {

// What a block's history and re-analysis ask of the tuning editor that shows the selected block.
// The tuning editor serves it; without one nothing is asked. UI thread only.
class TuningPaneLink {
 public:
  virtual ~TuningPaneLink() = default;
  // Redraws the tuning pane from the selected block.
  virtual void rebuildWidgets() = 0;
  // The sentence the pane shows.
  virtual int currentSentenceIndex() const = 0;
  // The accent phrase where playback starts, in the shown sentence.
  virtual int playbackStartPosition() const = 0;
  // Sets the playback start and repaints its line.
  virtual void setPlaybackStartPosition(int accentIndex) = 0;
};

}  // namespace tavrin
