#pragma once

#include "audio/pipeline/pipeline_audio_player.h"

namespace tavrin {

// The pipeline's player: the application's AudioPlayerController, handed in by the composition
// root. The controller drops slices while it has no run open. The controller must outlive this
// object. UI thread only.
class ControllerAudioPlayer : public PipelineAudioPlayer {
 public:
  explicit ControllerAudioPlayer(AudioPlayerController& controller) : controller_(controller) {}

  void play(const std::vector<std::uint8_t>& pcm, int index, BlockChunk isEnd) override;

 private:
  AudioPlayerController& controller_;
};

}  // namespace tavrin
