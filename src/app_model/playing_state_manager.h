#pragma once

#include "app_model/playing_state_type.h"

namespace tavrin {

// The flags of the current playback run and the state computed from them. One per application
// model; fed by the run's start, the player's playing flag, the end of synthesis and stop.
// UI thread only.
class PlayingStateManager {
 public:
  bool isStarted() const { return isStarted_; }
  bool isSynthesisStopped() const { return isSynthesisStopped_; }
  bool isAudioPlayed() const { return isAudioPlayed_; }
  bool isAudioStopped() const { return isAudioStopped_; }
  PlayingStateType state() const { return state_; }

  // Back to the starting values: every flag false, `complete`.
  void init();
  void changePlayingState(PlayingStateSetType type);
  bool isProcessing() const { return state_ != PlayingStateType::complete; }

 private:
  PlayingStateType computed() const;

  bool isStarted_ = false;
  bool isSynthesisStopped_ = false;
  bool isAudioPlayed_ = false;
  bool isAudioStopped_ = false;
  PlayingStateType state_ = PlayingStateType::complete;
};

}  // namespace tavrin
