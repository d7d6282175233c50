#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/log/log_sink.h"
#include "illust/illust_model.h"
#include "voice/character/fusion.h"
#include "voice/character/voice_tuning.h"

namespace tavrin {

// A voice preset that text blocks are spoken with. `name` is shown and is the character's key, unique
// within one settings file; `voiceName` is the key of the installed voice it speaks with; `userCustom`
// tells a user character from the standard character of a voice. Equality compares every field by
// value except `userIllust`, which compares by identity.
class Character {
 public:
  // Blank: no name or voice, standard, no fusion, the default tuning, the empty illustration.
  Character() = default;
  Character(std::string name, std::string voiceName, bool userCustom, Fusion fusion, VoiceTuning tuning,
            std::shared_ptr<const IllustModel> userIllust);

  // The one shared empty illustration, so that characters without one compare equal.
  static const std::shared_ptr<const IllustModel>& emptyIllust();

  const std::string& name() const { return name_; }
  const std::string& voiceName() const { return voiceName_; }
  bool userCustom() const { return userCustom_; }
  const Fusion& fusion() const { return fusion_; }
  const VoiceTuning& tuning() const { return tuning_; }
  // Never null.
  const std::shared_ptr<const IllustModel>& userIllust() const { return userIllust_; }

  Character withName(std::string value) const;
  Character withVoiceName(std::string value) const;
  Character withUserCustom(bool value) const;
  Character withFusion(Fusion value) const;
  Character withTuning(VoiceTuning value) const;
  Character withUserIllust(std::shared_ptr<const IllustModel> value) const;

  bool operator==(const Character&) const = default;

  // {"name", "voice", "userCustom", "fusion", "tuning", "userIllust"}.
  nlohmann::ordered_json toJson() const;
  // Every key optional. An illustration package is loaded at once (warnings to `log`, which may be
  // null); one that no longer exists reads as the empty illustration. Throws CharacterFormatError for a
  // value of the wrong kind.
  static Character fromJson(const nlohmann::ordered_json& json, LogSink* log);

 private:
  std::string name_;
  std::string voiceName_;
  bool userCustom_ = false;
  Fusion fusion_;
  VoiceTuning tuning_;
  std::shared_ptr<const IllustModel> userIllust_ = emptyIllust();
};

}  // namespace tavrin
