#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/pipeline/pipeline_audio_player.h"
#include "audio/pipeline/pipeline_lip_sync.h"
#include "audio/pipeline/playing_state_set_type.h"

namespace tavrin::test {

// One call made by the pipeline, in the order of all calls to the player, lip sync and the state
// callback.
struct PipelineCall {
  enum class Kind { play, startUnit, addAll, endUnit, endLipSync, stateChange };
  PipelineCall(Kind kind) : kind(kind) {}  // implicit, so a call reads {Kind::startUnit}

  Kind kind;
  std::vector<std::uint8_t> pcm;  // play
  int index = -1;                 // play
  BlockChunk isEnd = BlockChunk::notLast;
  std::vector<LipSyncMarker> markers;  // addAll
  double milliseconds = 0;             // endUnit
  PlayingStateSetType state = PlayingStateSetType::stop;
};

struct PipelineCallLog {
  std::vector<PipelineCall> calls;

  std::vector<PipelineCall> of(PipelineCall::Kind kind) const {
    std::vector<PipelineCall> found;
    for (const auto& call : calls) {
      if (call.kind == kind) found.push_back(call);
    }
    return found;
  }
  std::vector<PipelineCall::Kind> kinds() const {
    std::vector<PipelineCall::Kind> found;
    for (const auto& call : calls) found.push_back(call.kind);
    return found;
  }
  // Every played byte, in order.
  std::vector<std::uint8_t> playedBytes() const {
    std::vector<std::uint8_t> bytes;
    for (const auto& call : of(PipelineCall::Kind::play)) bytes.insert(bytes.end(), call.pcm.begin(), call.pcm.end());
    return bytes;
  }
  // Whether the last chunk of a block has been played.
  bool playedLastChunk() const {
    for (const auto& call : of(PipelineCall::Kind::play)) {
      if (call.isEnd == BlockChunk::last) return true;
    }
    return false;
  }
  // Every lip-sync marker handed over, in order.
  std::vector<LipSyncMarker> markers() const {
    std::vector<LipSyncMarker> all;
    for (const auto& call : of(PipelineCall::Kind::addAll))
      all.insert(all.end(), call.markers.begin(), call.markers.end());
    return all;
  }
};

class RecordingPlayer : public PipelineAudioPlayer {
 public:
  explicit RecordingPlayer(std::shared_ptr<PipelineCallLog> log) : log_(std::move(log)) {}
  void play(const std::vector<std::uint8_t>& pcm, int index, BlockChunk isEnd) override {
    if (failNonEmptyPlays && !pcm.empty()) throw std::runtime_error("player failed");
    PipelineCall call{PipelineCall::Kind::play};
    call.pcm = pcm;
    call.index = index;
    call.isEnd = isEnd;
    log_->calls.push_back(call);
  }
  bool failNonEmptyPlays = false;

 private:
  std::shared_ptr<PipelineCallLog> log_;
};

class RecordingLipSync : public PipelineLipSync {
 public:
  explicit RecordingLipSync(std::shared_ptr<PipelineCallLog> log) : log_(std::move(log)) {}
  void startUnit() override { log_->calls.push_back({PipelineCall::Kind::startUnit}); }
  void addAll(const std::vector<LipSyncMarker>& markers) override {
    PipelineCall call{PipelineCall::Kind::addAll};
    call.markers = markers;
    log_->calls.push_back(call);
  }
  void endUnit(double milliseconds) override {
    PipelineCall call{PipelineCall::Kind::endUnit};
    call.milliseconds = milliseconds;
    log_->calls.push_back(call);
  }
  void endLipSync() override { log_->calls.push_back({PipelineCall::Kind::endLipSync}); }

 private:
  std::shared_ptr<PipelineCallLog> log_;
};

}  // namespace tavrin::test
