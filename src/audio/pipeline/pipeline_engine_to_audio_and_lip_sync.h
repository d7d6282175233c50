#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/pipeline/pipeline_audio_player.h"
#include "audio/pipeline/pipeline_lip_sync.h"
#include "audio/pipeline/playing_state_set_type.h"
#include "audio/pipeline/stream_rate_converter.h"
#include "core/log/log_sink.h"
#include "engine/operator/engine_operator.h"
#include "platform/subscription.h"

namespace tavrin {

// Where a playback run starts: at the start of its blocks, or at the "PlaybackPos" bookmark that
// the engine reports (everything before it is dropped).
enum class PlaybackStart { blockStart, playbackPosBookmark };

// Turns the synthesis chunks of a playback run into 48000 Hz audio for the player, in slices of
// 48000 bytes handed over as they arrive, and phoneme timing for lip sync; ends the run after the
// last block's synthesis. One instance for the process (in the registry); at most one run is open.
// UI thread only.
class PipelineEngineToAudioAndLipSync {
 public:
  using ChangePlayingState = std::function<void(PlayingStateSetType)>;
  // Attaches a listener to the engine operator's synthesised chunks
  // (EngineOperator::getMorvekSynthesizedDataSubjectListener).
  using SynthesizedDataSource = std::function<Subscription(EngineOperator::SynthesizedDataCallback)>;
  // Gives the resampling of one run; called as the run opens, so that whatever the resampling
  // needs (the resampler library) is opened once per run rather than once per chunk.
  using ResampleOpener = std::function<MorvekSynthesisDataExtension::Resample()>;

  static constexpr std::size_t kSliceBytes = 48000;         // half a second
  static constexpr std::size_t kRunEndSilenceBytes = 9600;  // a tenth of a second
  static constexpr const char* kPlaybackPosBookmarkId = "PlaybackPos";

  PipelineEngineToAudioAndLipSync(SynthesizedDataSource source, ResampleOpener openResample,
                                  std::shared_ptr<PipelineAudioPlayer> player,
                                  std::shared_ptr<PipelineLipSync> lipSync);
  ~PipelineEngineToAudioAndLipSync();
  PipelineEngineToAudioAndLipSync(const PipelineEngineToAudioAndLipSync&) = delete;
  PipelineEngineToAudioAndLipSync& operator=(const PipelineEngineToAudioAndLipSync&) = delete;

  // Opens a run; a run still open is closed first. `lastTextBlockIndex` is the block whose end
  // ends the run.
  void openStream(ChangePlayingState changePlayingState, PlaybackStart start, int lastTextBlockIndex,
                  std::shared_ptr<LogSink> log);
  // Stops the open run's chunks from arriving; does nothing when none is open.
  void closeStream();
  // Whether a run is open: the application model stops queueing blocks once it is not.
  bool isStreamOpen() const { return subscription_.isActive(); }

 private:
  class Run;

  SynthesizedDataSource source_;
  ResampleOpener openResample_;
  std::shared_ptr<PipelineAudioPlayer> player_;
  std::shared_ptr<PipelineLipSync> lipSync_;
  Subscription subscription_;
};

}  // namespace tavrin
