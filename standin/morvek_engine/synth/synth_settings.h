#pragma once

#include <vector>

#include "synth/prosody.h"

namespace standin {

// The talker configuration as synthesis reads it. Factors: 1.0 = the voice as it is.
struct SynthSettings {
  double volume = 1.0;
  double masterVolume = 1.0;
  double rate = 1.0;
  double pitch = 1.0;
  double emph = 1.0;
  int middlePauseMs = 150;
  int longPauseMs = 370;
  int eosPauseMs = 800;
  std::vector<StyleValue> styles;
  bool lipsyncMarkers = false;
  bool bookmarkMarkers = false;
  bool accentMarkers = false;
  bool phraseMarkers = false;

  bool operator==(const SynthSettings&) const = default;
  SynthSettings withVolume(double v) const {
    auto c = *this;
    c.volume = v;
    return c;
  }
  SynthSettings withMasterVolume(double v) const {
    auto c = *this;
    c.masterVolume = v;
    return c;
  }
  SynthSettings withRate(double v) const {
    auto c = *this;
    c.rate = v;
    return c;
  }
  SynthSettings withPitch(double v) const {
    auto c = *this;
    c.pitch = v;
    return c;
  }
  SynthSettings withEmph(double v) const {
    auto c = *this;
    c.emph = v;
    return c;
  }
  SynthSettings withMiddlePauseMs(int v) const {
    auto c = *this;
    c.middlePauseMs = v;
    return c;
  }
  SynthSettings withLongPauseMs(int v) const {
    auto c = *this;
    c.longPauseMs = v;
    return c;
  }
  SynthSettings withEosPauseMs(int v) const {
    auto c = *this;
    c.eosPauseMs = v;
    return c;
  }
  SynthSettings withStyles(std::vector<StyleValue> v) const {
    auto c = *this;
    c.styles = std::move(v);
    return c;
  }
  SynthSettings withLipsyncMarkers(bool v) const {
    auto c = *this;
    c.lipsyncMarkers = v;
    return c;
  }
  SynthSettings withBookmarkMarkers(bool v) const {
    auto c = *this;
    c.bookmarkMarkers = v;
    return c;
  }
  SynthSettings withAccentMarkers(bool v) const {
    auto c = *this;
    c.accentMarkers = v;
    return c;
  }
  SynthSettings withPhraseMarkers(bool v) const {
    auto c = *this;
    c.phraseMarkers = v;
    return c;
  }
};

}  // namespace standin
