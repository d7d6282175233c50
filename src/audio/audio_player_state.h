#pragma once

#include <string>

namespace tavrin {

// The audio player's state; `completed` once a run has ended, `stop` when the user stopped it.
enum class AudioPlayerState { idle, ready, playing, stop, completed };

namespace AudioPlayerStateFunc {
// "AudioPlayerState." followed by the value's name.
std::string toString(AudioPlayerState state);
}  // namespace AudioPlayerStateFunc

}  // namespace tavrin
