#pragma once

#include <string>

#include "audio/pipeline/playing_state_set_type.h"

namespace tavrin {

// The phase of a playback run, in this order; `complete` is the idle state.
enum class PlayingStateType { ready, playing, waiting, complete };

namespace PlayingStateTypeFunc {
// "PlayingStateType." followed by the value's name.
std::string toString(PlayingStateType type);
// "PlayingStateSetType." followed by the value's name.
std::string toString(PlayingStateSetType type);
}  // namespace PlayingStateTypeFunc

}  // namespace tavrin
