#include "app_model/playing_state_type.h"

namespace tavrin::PlayingStateTypeFunc {

std::string toString(PlayingStateType type) {
  switch (type) {
    case PlayingStateType::ready:
      return "PlayingStateType.ready";
    case PlayingStateType::playing:
      return "PlayingStateType.playing";
    case PlayingStateType::waiting:
      return "PlayingStateType.waiting";
    case PlayingStateType::complete:
      return "PlayingStateType.complete";
  }
  return "PlayingStateType.complete";
}

std::string toString(PlayingStateSetType type) {
  switch (type) {
    case PlayingStateSetType::playStart:
      return "PlayingStateSetType.playStart";
    case PlayingStateSetType::audioPlay:
      return "PlayingStateSetType.audioPlay";
    case PlayingStateSetType::audioStop:
      return "PlayingStateSetType.audioStop";
    case PlayingStateSetType::synthesisStop:
      return "PlayingStateSetType.synthesisStop";
    case PlayingStateSetType::stop:
      return "PlayingStateSetType.stop";
  }
  return "PlayingStateSetType.stop";
}

}  // namespace tavrin::PlayingStateTypeFunc
