#pragma once

#include <QCoro/QCoroTask>

#include "app_model/play_request.h"
#include "app_model/playing_state_type.h"

namespace tavrin {

// The application model's playback as the user commands drive it. UI thread only.
class CommandPlayback {
 public:
  virtual ~CommandPlayback() = default;

  virtual PlayingStateType playingState() const = 0;
  // Whether the audio player has been prepared or is playing.
  virtual bool isPlayerActive() const = 0;
  // Starts the run and completes once its synthesis has been queued, not when the audio ends. Blocks
  // of the range with empty text or an unavailable character are skipped by the model.
  virtual QCoro::Task<void> play(PlayRequest request) = 0;
  // Stops playback and its synthesis; completes once both have stopped.
  virtual QCoro::Task<void> playStop() = 0;
};

}  // namespace tavrin
