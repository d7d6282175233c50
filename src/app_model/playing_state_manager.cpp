#include "app_model/playing_state_manager.h"

namespace tavrin {

void PlayingStateManager::init() { *this = PlayingStateManager(); }

void PlayingStateManager::changePlayingState(PlayingStateSetType type) {
  switch (type) {
    case PlayingStateSetType::playStart:
      isStarted_ = true;
      isSynthesisStopped_ = false;
      isAudioPlayed_ = false;
      isAudioStopped_ = false;
      break;
    case PlayingStateSetType::audioPlay:
      isAudioPlayed_ = true;
      break;
    case PlayingStateSetType::audioStop:
      isAudioStopped_ = true;
      break;
    case PlayingStateSetType::synthesisStop:
      isSynthesisStopped_ = true;
      break;
    case PlayingStateSetType::stop:
      // The flags stay: a later event of the same run recomputes from them.
      state_ = PlayingStateType::complete;
      return;
  }
  state_ = computed();
}

PlayingStateType PlayingStateManager::computed() const {
  if (!isStarted_) return PlayingStateType::complete;
  if (!isAudioPlayed_) return PlayingStateType::ready;
  if (isSynthesisStopped_ && isAudioStopped_) return PlayingStateType::complete;
  if (isSynthesisStopped_ || !isAudioStopped_) return PlayingStateType::playing;
  return PlayingStateType::waiting;
}

}  // namespace tavrin
