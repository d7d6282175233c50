#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "voice/color_text.h"
#include "voice/style_definition.h"
#include "voice/voice_dic_enums.h"

namespace tavrin {

// What a voice's info file says about it. Immutable; build one with the withX copies. `name` is the
// display name, `dialect` names the language dictionary the voice needs, `samplesPerSec` is the rate of
// its audio, `featureName` identifies the voice product (two voices with the same one are duplicates)
// and `hashCodeString` is the expected digest of the voice dictionary file.
class VoiceDicInfo {
 public:
  VoiceDicInfo() = default;

  VoiceDicFormat format() const { return format_; }
  int samplesPerSec() const { return samplesPerSec_; }
  Language language() const { return language_; }
  Dialect dialect() const { return dialect_; }
  const std::string& name() const { return name_; }
  Gender gender() const { return gender_; }
  const std::string& backgroundColor() const { return backgroundColor_.text; }
  const std::vector<StyleDefinition>& styles() const { return styles_; }
  ProsodyInjection prosodyInjection() const { return prosodyInjection_; }
  std::int64_t featureID() const { return featureID_; }
  const std::vector<std::int64_t>& featureIDs() const { return featureIDs_; }
  const std::vector<std::string>& names() const { return names_; }
  const std::string& featureName() const { return featureName_; }
  const std::string& hashCodeString() const { return hashCodeString_; }
  const std::vector<std::string>& nGWords() const { return nGWords_; }
  InfoType infoType() const { return infoType_; }
  ChangeIllust changeIllust() const { return changeIllust_; }

  VoiceDicInfo withFormat(VoiceDicFormat value) const;
  VoiceDicInfo withSamplesPerSec(int value) const;
  VoiceDicInfo withLanguage(Language value) const;
  VoiceDicInfo withDialect(Dialect value) const;
  VoiceDicInfo withName(std::string value) const;
  VoiceDicInfo withGender(Gender value) const;
  VoiceDicInfo withBackgroundColor(std::string value) const;
  VoiceDicInfo withStyles(std::vector<StyleDefinition> value) const;
  VoiceDicInfo withProsodyInjection(ProsodyInjection value) const;
  VoiceDicInfo withFeatureID(std::int64_t value) const;
  VoiceDicInfo withFeatureIDs(std::vector<std::int64_t> value) const;
  VoiceDicInfo withNames(std::vector<std::string> value) const;
  VoiceDicInfo withFeatureName(std::string value) const;
  VoiceDicInfo withHashCodeString(std::string value) const;
  VoiceDicInfo withNGWords(std::vector<std::string> value) const;
  VoiceDicInfo withInfoType(InfoType value) const;
  VoiceDicInfo withChangeIllust(ChangeIllust value) const;

  bool operator==(const VoiceDicInfo&) const = default;

  // The seventeen keys in their fixed order; scalars as texts, lists always as arrays.
  nlohmann::ordered_json toJson() const;

  // Reads the record under "VoiceDicInfo" of the whole decoded info document. Absent or null keys take
  // their defaults; any value that does not read as its field (an unknown enum text, a non-integer
  // decimal text, a non-text where a text belongs, a list that is not an object) throws
  // std::runtime_error, as does a missing or non-object "VoiceDicInfo".
  static VoiceDicInfo fromJson(const nlohmann::ordered_json& document);

 private:
  template <class T>
  VoiceDicInfo with(T VoiceDicInfo::*field, T value) const {
    VoiceDicInfo copy = *this;
    copy.*field = std::move(value);
    return copy;
  }

  VoiceDicFormat format_ = VoiceDicFormat::standard;
  int samplesPerSec_ = 22050;
  Language language_ = Language::japanese;
  Dialect dialect_ = Dialect::standard;
  std::string name_;
  Gender gender_ = Gender::female;
  ColorText backgroundColor_{"FFFFFFFF"};
  std::vector<StyleDefinition> styles_;
  ProsodyInjection prosodyInjection_ = ProsodyInjection::disabled;
  std::int64_t featureID_ = 0;
  std::vector<std::int64_t> featureIDs_;
  std::vector<std::string> names_;
  std::string featureName_;
  std::string hashCodeString_;
  std::vector<std::string> nGWords_;
  InfoType infoType_ = InfoType::info;
  ChangeIllust changeIllust_ = ChangeIllust::allowed;
};

}  // namespace tavrin
