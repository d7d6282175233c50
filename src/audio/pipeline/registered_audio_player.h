#pragma once

#include "audio/pipeline/pipeline_audio_player.h"

namespace tavrin {

// The pipeline's player: the AudioPlayerController of the registry, looked up for every slice so
// that a controller replaced between runs is the one that plays. Slices are dropped while none is
// registered.
class RegisteredAudioPlayer : public PipelineAudioPlayer {
 public:
  void play(const std::vector<std::uint8_t>& pcm, int index, BlockChunk isEnd) override;
};

}  // namespace tavrin
