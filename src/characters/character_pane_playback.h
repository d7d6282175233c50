#pragma once

#include <QCoro/QCoroTask>

namespace tavrin {

// What the character pane needs of playback: its actions first stop a playback that is being
// started or runs. The application model serves it. UI thread only.
class CharacterPanePlayback {
 public:
  virtual ~CharacterPanePlayback() = default;
  // Whether the audio player is ready or playing.
  virtual bool isPlayerActive() const = 0;
  // Stops playback and completes when it has stopped.
  virtual QCoro::Task<void> playStop() = 0;
};

}  // namespace tavrin
