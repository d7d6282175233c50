/*
 * Hands each slice to whichever controller the registry holds at that moment, and drops it when
 * the lookup finds none.
 */
#include "audio/pipeline/registered_audio_player.h"

#include "platform/registry.h"

namespace tavrin {

void RegisteredAudioPlayer::play(const std::vector<std::uint8_t>& pcm, int index, BlockChunk isEnd) {
  if (auto player = Registry::find<AudioPlayerController>()) player->play(pcm, index, isEnd);
}

}  // namespace tavrin
