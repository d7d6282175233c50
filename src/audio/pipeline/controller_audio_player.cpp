#include "audio/pipeline/controller_audio_player.h"

namespace tavrin {

void ControllerAudioPlayer::play(const std::vector<std::uint8_t>& pcm, int index, BlockChunk isEnd) {
  controller_.play(pcm, index, isEnd);
}

}  // namespace tavrin
