/*
 * Maps each player state to a fixed text through a switch, with a fallback after it.
 */
#include "audio/audio_player_state.h"

namespace tavrin {

std::string AudioPlayerStateFunc::toString(AudioPlayerState state) {
  switch (state) {
    case AudioPlayerState::idle:
      return "AudioPlayerState.idle";
    case AudioPlayerState::ready:
      return "AudioPlayerState.ready";
    case AudioPlayerState::playing:
      return "AudioPlayerState.playing";
    case AudioPlayerState::stop:
      return "AudioPlayerState.stop";
    case AudioPlayerState::completed:
      return "AudioPlayerState.completed";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "AudioPlayerState.unknown";
}

}  // namespace tavrin
