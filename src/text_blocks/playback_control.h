#pragma once

#include <QCoro/QCoroTask>

namespace tavrin {

// The application model's playback as the text blocks need it before an export. UI thread only.
class PlaybackControl {
 public:
  virtual ~PlaybackControl() = default;
  // The audio player is playing.
  virtual bool isPlaying() const = 0;
  // Stops playback and its synthesis; ends once both have stopped.
  virtual QCoro::Task<void> playStop() = 0;
};

}  // namespace tavrin
