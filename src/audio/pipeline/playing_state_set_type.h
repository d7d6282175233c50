#pragma once

namespace tavrin {

// The events of a playback run that the playing state is fed with, in this order.
enum class PlayingStateSetType { playStart, audioPlay, audioStop, synthesisStop, stop };

}  // namespace tavrin
