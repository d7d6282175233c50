#pragma once

#include <cstdint>
#include <vector>

#include "audio/audio_player_controller.h"

namespace tavrin {

// What the synthesis pipeline needs of the audio player: slices of 16-bit mono 48000 Hz PCM,
// handed over without waiting. UI thread only.
class PipelineAudioPlayer {
 public:
  virtual ~PipelineAudioPlayer() = default;
  // `index` is the text block the slice belongs to (-1 for none); `isEnd` marks the block's last slice.
  virtual void play(const std::vector<std::uint8_t>& pcm, int index = -1, BlockChunk isEnd = BlockChunk::notLast) = 0;
};

}  // namespace tavrin
