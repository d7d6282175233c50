#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "voice/character/voice_style.h"

namespace tavrin {

// A character's whole-line tuning: volume, pitch, speed and emphasis factors, the engine's middle, long
// and sentence pauses in milliseconds, and the style weights in the voice's order. The field order
// (not the slider order) governs equality and the JSON output.
class VoiceTuning {
 public:
  static constexpr int defaultMiddlePauseMs = 150;
  static constexpr int defaultLongPauseMs = 370;
  static constexpr int defaultSentencePauseMs = 800;

  VoiceTuning() = default;
  VoiceTuning(double volume, double pitch, double speed, double emph, int middlePause, int longPause, int sentencePause,
              std::vector<VoiceStyle> styles)
      : volume_(volume),
        pitch_(pitch),
        speed_(speed),
        emph_(emph),
        middlePause_(middlePause),
        longPause_(longPause),
        sentencePause_(sentencePause),
        styles_(std::move(styles)) {}

  double volume() const { return volume_; }
  double pitch() const { return pitch_; }
  double speed() const { return speed_; }
  double emph() const { return emph_; }
  int middlePause() const { return middlePause_; }
  int longPause() const { return longPause_; }
  int sentencePause() const { return sentencePause_; }
  const std::vector<VoiceStyle>& styles() const { return styles_; }

  VoiceTuning withVolume(double value) const { return with(&VoiceTuning::volume_, value); }
  VoiceTuning withPitch(double value) const { return with(&VoiceTuning::pitch_, value); }
  VoiceTuning withSpeed(double value) const { return with(&VoiceTuning::speed_, value); }
  VoiceTuning withEmph(double value) const { return with(&VoiceTuning::emph_, value); }
  VoiceTuning withMiddlePause(int value) const { return with(&VoiceTuning::middlePause_, value); }
  VoiceTuning withLongPause(int value) const { return with(&VoiceTuning::longPause_, value); }
  VoiceTuning withSentencePause(int value) const { return with(&VoiceTuning::sentencePause_, value); }
  VoiceTuning withStyles(std::vector<VoiceStyle> value) const { return with(&VoiceTuning::styles_, std::move(value)); }

  bool operator==(const VoiceTuning&) const = default;

  // {"volume", "pitch", "speed", "emph", "middlePause", "longPause", "sentencePause", "styles"}; the
  // factors as reals, the pauses as integers. The engine worker receives this form with each synthesis.
  nlohmann::ordered_json toJson() const;
  // Every key optional. Throws CharacterFormatError for a wrong kind, a pause with a fraction part
  // included.
  static VoiceTuning fromJson(const nlohmann::ordered_json& json);

 private:
  template <class T>
  VoiceTuning with(T VoiceTuning::*field, T value) const {
    VoiceTuning copy = *this;
    copy.*field = std::move(value);
    return copy;
  }

  double volume_ = 1.0;
  double pitch_ = 1.0;
  double speed_ = 1.0;
  double emph_ = 1.0;
  int middlePause_ = defaultMiddlePauseMs;
  int longPause_ = defaultLongPauseMs;
  int sentencePause_ = defaultSentencePauseMs;
  std::vector<VoiceStyle> styles_;
};

}  // namespace tavrin
