#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tavrin {

// Where a character's style comes from: the voice that offers it, the style's name in that voice and
// the spectrum and prosody weights. Stored, copied and compared with its style; nothing interprets it.
class VoiceStyleComponent {
 public:
  VoiceStyleComponent() = default;
  VoiceStyleComponent(std::string voice, std::string style, double spectrumAlpha, double prosodyAlpha)
      : voice_(std::move(voice)),
        style_(std::move(style)),
        spectrumAlpha_(spectrumAlpha),
        prosodyAlpha_(prosodyAlpha) {}

  const std::string& voice() const { return voice_; }
  const std::string& style() const { return style_; }
  double spectrumAlpha() const { return spectrumAlpha_; }
  double prosodyAlpha() const { return prosodyAlpha_; }

  bool operator==(const VoiceStyleComponent&) const = default;

  // {"voice", "style", "spectrumAlpha", "prosodyAlpha"}.
  nlohmann::ordered_json toJson() const;
  // Every key optional; throws CharacterFormatError for a value of the wrong kind.
  static VoiceStyleComponent fromJson(const nlohmann::ordered_json& json);

 private:
  std::string voice_;
  std::string style_ = "D";
  double spectrumAlpha_ = 1.0;
  double prosodyAlpha_ = 1.0;
};

}  // namespace tavrin
