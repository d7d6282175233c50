#include "synth/sink_event_writer.h"

#include <algorithm>
#include <cstring>

namespace standin {

SinkEventWriter::SinkEventWriter(vaxo_EventFunction function, void* userData)
    : function_(function), userData_(userData) {
  event_.info = &info_;
}

bool SinkEventWriter::send(int32_t id) {
  if (stop_ != SinkStop::none) return false;
  event_.id = id;
  const int32_t answer = function_(userData_, &event_);
  if (answer == VAXO_EVENT_RESULT_SUCCESS) return true;
  stop_ = answer == VAXO_EVENT_RESULT_CANCEL ? SinkStop::cancelled : SinkStop::handlerError;
  return false;
}

bool SinkEventWriter::begin() {
  info_ = {};
  return send(VAXO_EVENT_BEGIN);
}

bool SinkEventWriter::request() {
  info_ = {};
  if (!send(VAXO_EVENT_BUFREQ)) return false;
  // The handler wrote the buffer's size and the marker array's capacity; anything unusable stops
  // speech rather than writing through a bad pointer.
  capacityBytes_ = static_cast<size_t>(info_.audioBufferSize) & ~size_t{1};
  markerCapacity_ = info_.markers == nullptr ? 0 : static_cast<size_t>(info_.markerCount);
  if (info_.audioBuffer == nullptr || capacityBytes_ == 0) {
    stop_ = SinkStop::badBuffer;
    return false;
  }
  info_.markerCount = 0;
  filledBytes_ = 0;
  markerCount_ = 0;
  open_ = true;
  return true;
}

bool SinkEventWriter::handBack() {
  info_.audioBufferSize = filledBytes_;
  info_.markerCount = markerCount_;
  open_ = false;
  const bool ok = send(VAXO_EVENT_BUFDONE);
  // The handler has released both blocks: forget them.
  info_ = {};
  texts_.clear();
  return ok;
}

bool SinkEventWriter::audio(std::span<const int16_t> samples) {
  const auto* bytes = reinterpret_cast<const char*>(samples.data());
  size_t left = samples.size_bytes();
  while (left > 0) {
    if (!open_ && !request()) return false;
    const size_t n = std::min(left, capacityBytes_ - filledBytes_);
    std::memcpy(static_cast<char*>(info_.audioBuffer) + filledBytes_, bytes, n);
    filledBytes_ += n;
    bytes += n;
    left -= n;
    if (filledBytes_ == capacityBytes_ && !handBack()) return false;
  }
  return true;
}

bool SinkEventWriter::marker(const SynthMarker& m) {
  if (!open_ && !request()) return false;
  if (markerCapacity_ == 0) return true;  // the handler lent no room for markers
  if (markerCount_ == markerCapacity_ && !(handBack() && request())) return false;
  if (markerCapacity_ == 0) return true;
  vaxo_MarkerInfo& e = info_.markers[markerCount_];
  std::memset(&e, 0, sizeof e);
  e.type = static_cast<int32_t>(m.type);
  e.audioSamplePos = m.samplePos;
  e.inputTextPos = m.inputTextPos;
  e.inputTextSize = m.inputTextSize;
  if (!m.bookmarkId.empty()) {
    const std::string& id = texts_.emplace_back(m.bookmarkId);
    e.bookmarkId = id.c_str();
    e.bookmarkIdSize = id.size();
  }
  if (!m.phoneme.empty()) {
    const std::string& p = texts_.emplace_back(m.phoneme);
    e.phoneme = p.c_str();
    e.phonemeSize = p.size();
  }
  e.accentIndex = m.accentIndex;
  e.phraseIndex = m.phraseIndex;
  e.phonemeDuration = m.phonemeDurationMs;
  info_.markerCount = ++markerCount_;
  return send(VAXO_EVENT_MARKER);
}

bool SinkEventWriter::unitDone() {
  if (!firstUnit_) return true;
  firstUnit_ = false;
  return !open_ || filledBytes_ == 0 || handBack();
}

bool SinkEventWriter::finish() {
  if (open_ && !handBack()) return false;
  return send(VAXO_EVENT_END);
}

}  // namespace standin
