#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "morvek_engine.h"
#include "synth/synth_output.h"

namespace standin {

// Why the sink stopped speech.
enum class SinkStop { none, cancelled, handlerError, badBuffer };

// Drives an event function the way the editor's sink expects: `begin`; buffers requested with
// `bufreq` (the handler lends an audio buffer and a marker array and writes their capacities into
// the event information), filled with audio, markers written one at a time each followed by a
// `marker` event, handed back with `bufdone` carrying the filled size; at the end the open buffer
// is handed back and `end` follows. A non-zero answer of the event function stops everything at
// once: nothing is sent after it. The first phrase's buffer is handed back as soon as the phrase is
// spoken, so playback can start early; later buffers go back full.
// Used on the talking thread only; the handler owns the lent memory.
class SinkEventWriter : public SynthOutput {
 public:
  SinkEventWriter(vaxo_EventFunction function, void* userData);

  bool begin();
  bool finish();

  bool audio(std::span<const int16_t> samples) override;
  bool marker(const SynthMarker& marker) override;
  bool unitDone() override;

  SinkStop stop() const { return stop_; }

 private:
  bool send(int32_t id);
  bool request();
  bool handBack();

  vaxo_EventFunction function_;
  void* userData_;
  vaxo_EventInfo info_{};
  vaxo_OutEvent event_{};
  bool open_ = false;
  size_t capacityBytes_ = 0;
  size_t filledBytes_ = 0;
  size_t markerCapacity_ = 0;
  size_t markerCount_ = 0;
  bool firstUnit_ = true;
  std::deque<std::string> texts_;  // bookmark ids and phonemes the lent markers point to
  SinkStop stop_ = SinkStop::none;
};

}  // namespace standin
