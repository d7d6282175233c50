#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The editor's result type; only the writer's users need its definition ("core/outcome.h"), so the
// stand-in engine itself does not see the editor's sources.
namespace tavrin {
class Outcome;
}

namespace standin {

// One named style of a voice: a change to the voice's parameters that a style weight of 1.0
// applies in full (weights in between scale it linearly).
struct VoiceStyle {
  std::string name;               // the style key, as the voice's info file names it
  double pitchSemitones = 0.0;    // added to the base pitch
  double pitchRangeFactor = 1.0;  // multiplies the accent range
  double rateFactor = 1.0;        // multiplies the speaking rate
  double volumeFactor = 1.0;      // multiplies the volume
  double brightness = 0.0;        // -1 (softer, darker) … +1 (brighter)

  bool operator==(const VoiceStyle&) const = default;
  VoiceStyle withName(std::string v) const {
    auto c = *this;
    c.name = std::move(v);
    return c;
  }
  VoiceStyle withPitchSemitones(double v) const {
    auto c = *this;
    c.pitchSemitones = v;
    return c;
  }
  VoiceStyle withPitchRangeFactor(double v) const {
    auto c = *this;
    c.pitchRangeFactor = v;
    return c;
  }
  VoiceStyle withRateFactor(double v) const {
    auto c = *this;
    c.rateFactor = v;
    return c;
  }
  VoiceStyle withVolumeFactor(double v) const {
    auto c = *this;
    c.volumeFactor = v;
    return c;
  }
  VoiceStyle withBrightness(double v) const {
    auto c = *this;
    c.brightness = v;
    return c;
  }
};

// The synthesis parameters of one stand-in voice, stored as Voice/<K>/<K>.vaxovdic.
struct VoiceParameters {
  std::string name;                  // display name, informative only
  double basePitchHz = 120.0;        // F0 of a low mora at pitch 1.0
  double pitchRangeSemitones = 4.0;  // how far a high mora stands above a low one
  double moraRatePerSecond = 7.5;    // speaking rate at speed 1.0
  // espeak-ng variant that gives the timbre, a plain name; see VoiceFile::speakingVariant.
  std::string voiceVariant = "f2";
  int sampleRate = 22050;  // rate of the PCM the voice speaks
  std::vector<VoiceStyle> styles;

  bool operator==(const VoiceParameters&) const = default;
  VoiceParameters withName(std::string v) const {
    auto c = *this;
    c.name = std::move(v);
    return c;
  }
  VoiceParameters withBasePitchHz(double v) const {
    auto c = *this;
    c.basePitchHz = v;
    return c;
  }
  VoiceParameters withPitchRangeSemitones(double v) const {
    auto c = *this;
    c.pitchRangeSemitones = v;
    return c;
  }
  VoiceParameters withMoraRatePerSecond(double v) const {
    auto c = *this;
    c.moraRatePerSecond = v;
    return c;
  }
  VoiceParameters withVoiceVariant(std::string v) const {
    auto c = *this;
    c.voiceVariant = std::move(v);
    return c;
  }
  VoiceParameters withSampleRate(int v) const {
    auto c = *this;
    c.sampleRate = v;
    return c;
  }
  VoiceParameters withStyles(std::vector<VoiceStyle> v) const {
    auto c = *this;
    c.styles = std::move(v);
    return c;
  }

  const VoiceStyle* findStyle(std::string_view styleName) const;
};

struct VoiceFileResult {
  std::optional<VoiceParameters> voice;
  std::string error;  // empty when `voice` is set
};

// Reader and writer of the voice file. The format is a JSON object:
//   {"format":"vaxovdic","version":1,"name":…,"basePitchHz":…,"pitchRangeSemitones":…,
//    "moraRatePerSecond":…,"voiceVariant":…,"sampleRate":…,
//    "styles":[{"name":…,"pitchSemitones":…,"pitchRangeFactor":…,"rateFactor":…,
//               "volumeFactor":…,"brightness":…}, …]}
// Every key but "format" and "version" may be missing and takes the default above; values outside
// the ranges a voice can speak with are refused, so a damaged file never reaches synthesis.
class VoiceFile {
 public:
  static constexpr int kVersion = 1;

  static VoiceFileResult parse(std::string_view jsonText);
  static VoiceFileResult read(const std::filesystem::path& path);

  // Compact, keys in the order above; the same parameters give the same bytes.
  static std::string toJsonText(const VoiceParameters& voice);
  // The espeak-ng variant synthesis really uses for a voice's variant. espeak-ng keeps its pitch
  // flutter running from call to call, so a variant with flutter would speak the same input
  // differently each time; such variants are spoken by the flutter-free variant of their kind
  // (female ones by "shelby", the others by "Lee"), so the same input gives the same samples.
  static std::string speakingVariant(std::string_view variant);
  // Written through the project's atomic write; a failure carries its message.
  static tavrin::Outcome write(const std::filesystem::path& path, const VoiceParameters& voice);
};

}  // namespace standin
