#include "audio/pipeline/pipeline_engine_to_audio_and_lip_sync.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/marker_type.h"

namespace tavrin {
namespace {

constexpr double kPlaybackSamplesPerMsec = MorvekSynthesisDataExtension::kPlaybackRate / 1000.0;
constexpr const char* kBookmarkSite = "Exception occurred in PipelineEngineToAudioAndLipSync::openStream #";

using Bytes = std::vector<std::uint8_t>;

Bytes bytesFrom(const Bytes& piece, std::size_t offset) {
  return Bytes(piece.begin() + static_cast<std::ptrdiff_t>(std::min(offset, piece.size())), piece.end());
}

}  // namespace

// The state of one open run. Both variants share the unit bookkeeping and the run's end; the
// bookmark variant also holds audio and marks until the bookmark's place is known.
class PipelineEngineToAudioAndLipSync::Run {
 public:
  Run(PipelineEngineToAudioAndLipSync& pipeline, ChangePlayingState changePlayingState, PlaybackStart start,
      int lastTextBlockIndex, std::shared_ptr<LogSink> log)
      : pipeline_(pipeline),
        changePlayingState_(std::move(changePlayingState)),
        start_(start),
        lastTextBlockIndex_(lastTextBlockIndex),
        log_(std::move(log)),
        converter_(pipeline.openResample_(), [this](const std::string& message) {
          if (log_) log_->error("Exception occurred in PipelineEngineToAudioAndLipSync.convert #0: " + message);
        }) {}

  void onRecord(int textBlockIndex, bool isUnitEnd, std::optional<double> unitTotalMsec,
                const MorvekSynthesisData& chunk, int sampleRate) {
    const MorvekSynthesisData converted = converter_.convert(chunk, sampleRate);
    const BlockChunk endFlag = isUnitEnd ? BlockChunk::last : BlockChunk::notLast;
    if (start_ == PlaybackStart::playbackPosBookmark) findBookmark(converted);
    if (unitStart_) pipeline_.lipSync_->startUnit();
    if (start_ == PlaybackStart::playbackPosBookmark) {
      passShiftedMarks(converted.lipSyncList);
    } else if (!converted.lipSyncList.empty()) {
      pipeline_.lipSync_->addAll(converted.lipSyncList);
    }
    playSliced(converted.audioRawData, textBlockIndex, endFlag);

    unitStart_ = false;
    if (isUnitEnd) {
      pipeline_.lipSync_->endUnit(unitTotalMsec.value_or(0.0));
      unitStart_ = true;
      converter_.endUnit();
      if (textBlockIndex == lastTextBlockIndex_) finish();
    }
  }

 private:
  enum class Piece { slice, rest };
  struct PlayData {
    Bytes audio;
    int textBlockIndex;
    BlockChunk isEnd;
  };

  void findBookmark(const MorvekSynthesisData& chunk) {
    for (const auto& marker : chunk.markerList) {
      if (marker.type == MarkerType::bookmark && marker.bookmarkId == kPlaybackPosBookmarkId) {
        bookmarkBytes_ = marker.audioSamplePos * 2;
      }
    }
  }

  // Marks before the bookmark are dropped, the rest shifted so that the bookmark is at 0.
  void passShiftedMarks(const std::vector<LipSyncMarker>& marks) {
    if (marks.empty()) return;
    if (!bookmarkBytes_) {
      heldMarks_.insert(heldMarks_.end(), marks.begin(), marks.end());
      return;
    }
    const std::int64_t bookmarkSample = *bookmarkBytes_ / 2;
    const double shiftMsec = bookmarkSample / kPlaybackSamplesPerMsec;
    std::vector<LipSyncMarker> pending = std::exchange(heldMarks_, {});
    pending.insert(pending.end(), marks.begin(), marks.end());
    for (const auto& mark : pending) {
      const std::int64_t position = mark.audioSamplePos - bookmarkSample;
      if (position < 0) continue;
      LipSyncMarker shifted = mark;
      shifted.audioSamplePos = position;
      shifted.startMsec = mark.startMsec - shiftMsec;
      pipeline_.lipSync_->addAll({shifted});
    }
  }

  // Whole 48000-byte slices first, then the rest, which is handed over also when empty: with the
  // end flag it tells the player that the block is complete.
  void playSliced(const Bytes& audio, int textBlockIndex, BlockChunk endFlag) {
    const std::size_t slices = audio.size() / kSliceBytes;
    for (std::size_t i = 0; i < slices; ++i) {
      const auto from = audio.begin() + static_cast<std::ptrdiff_t>(i * kSliceBytes);
      pass(Bytes(from, from + static_cast<std::ptrdiff_t>(kSliceBytes)), textBlockIndex, BlockChunk::notLast,
           Piece::slice);
    }
    pass(Bytes(audio.begin() + static_cast<std::ptrdiff_t>(slices * kSliceBytes), audio.end()), textBlockIndex, endFlag,
         Piece::rest);
  }

  void pass(Bytes piece, int textBlockIndex, BlockChunk isEnd, Piece kind) {
    if (start_ == PlaybackStart::blockStart) {
      pipeline_.player_->play(piece, textBlockIndex, isEnd);
      return;
    }
    const std::size_t length = piece.size();
    const int flushSite = kind == Piece::slice ? 0 : 2;
    const int ownSite = kind == Piece::slice ? 1 : 3;
    if (!bookmarkBytes_) {
      heldAudio_.push_back({std::move(piece), textBlockIndex, isEnd});
    } else if (receivedBytes_ < *bookmarkBytes_) {
      if (receivedBytes_ + static_cast<std::int64_t>(length) >= *bookmarkBytes_) {
        guardedPlay(ownSite, [&] {
          pipeline_.player_->play(bytesFrom(piece, static_cast<std::size_t>(*bookmarkBytes_ - receivedBytes_)),
                                  textBlockIndex, isEnd);
        });
      }
    } else {
      flushHeld(flushSite);
      pipeline_.player_->play(piece, textBlockIndex, isEnd);
    }
    receivedBytes_ += static_cast<std::int64_t>(length);
  }

  // The held audio began at the run's first byte; what lies before the bookmark is dropped.
  void flushHeld(int site) {
    std::int64_t start = 0;
    for (const auto& entry : std::exchange(heldAudio_, {})) {
      const auto length = static_cast<std::int64_t>(entry.audio.size());
      if (start < *bookmarkBytes_) {
        if (start + length >= *bookmarkBytes_) {
          guardedPlay(site, [&] {
            pipeline_.player_->play(bytesFrom(entry.audio, static_cast<std::size_t>(*bookmarkBytes_ - start)),
                                    entry.textBlockIndex, entry.isEnd);
          });
        }
      } else {
        pipeline_.player_->play(entry.audio, entry.textBlockIndex, entry.isEnd);
      }
      start += length;
    }
  }

  template <typename Play>
  void guardedPlay(int site, Play&& play) {
    try {
      play();
    } catch (const std::exception& error) {
      if (log_) log_->error(kBookmarkSite + std::to_string(site) + ": " + error.what());
    }
  }

  void finish() {
    pipeline_.player_->play(Bytes(kRunEndSilenceBytes, 0));
    pipeline_.subscription_.reset();
    pipeline_.lipSync_->endLipSync();
    if (changePlayingState_) changePlayingState_(PlayingStateSetType::synthesisStop);
  }

  PipelineEngineToAudioAndLipSync& pipeline_;
  ChangePlayingState changePlayingState_;
  PlaybackStart start_;
  int lastTextBlockIndex_;
  std::shared_ptr<LogSink> log_;
  StreamRateConverter converter_;
  bool unitStart_ = true;

  // Bookmark variant only.
  std::optional<std::int64_t> bookmarkBytes_;
  std::int64_t receivedBytes_ = 0;  // every piece so far, played, dropped or held
  std::vector<LipSyncMarker> heldMarks_;
  std::vector<PlayData> heldAudio_;
};

PipelineEngineToAudioAndLipSync::PipelineEngineToAudioAndLipSync(SynthesizedDataSource source,
                                                                 ResampleOpener openResample,
                                                                 std::shared_ptr<PipelineAudioPlayer> player,
                                                                 std::shared_ptr<PipelineLipSync> lipSync)
    : source_(std::move(source)),
      openResample_(std::move(openResample)),
      player_(std::move(player)),
      lipSync_(std::move(lipSync)) {}

PipelineEngineToAudioAndLipSync::~PipelineEngineToAudioAndLipSync() = default;

void PipelineEngineToAudioAndLipSync::openStream(ChangePlayingState changePlayingState, PlaybackStart start,
                                                 int lastTextBlockIndex, std::shared_ptr<LogSink> log) {
  subscription_.reset();
  // The listener owns its run, so a run that ends itself from inside its listener stays alive
  // until the listener returns.
  auto run = std::make_shared<Run>(*this, std::move(changePlayingState), start, lastTextBlockIndex, std::move(log));
  subscription_ = source_(
      [run](int textBlockIndex, bool isUnitEnd, std::optional<double> unitTotalMsec, const MorvekSynthesisData& chunk,
            int sampleRate) { run->onRecord(textBlockIndex, isUnitEnd, unitTotalMsec, chunk, sampleRate); });
}

void PipelineEngineToAudioAndLipSync::closeStream() { subscription_.reset(); }

}  // namespace tavrin
