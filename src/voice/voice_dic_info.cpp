#include "voice/voice_dic_info.h"

#include <limits>
#include <stdexcept>

#include "core/json/int_to_str_converter.h"
#include "voice/color_converter.h"
#include "voice/voice_dic_list_converters.h"

namespace tavrin {

namespace {

using Json = nlohmann::ordered_json;

// The value under `key`, or nothing when absent or null.
const Json* present(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

std::string textField(const Json& value, const char* key) {
  if (!value.is_string()) throw std::runtime_error(std::string(key) + " must be a text");
  return value.get<std::string>();
}

template <class E>
E enumField(const Json& object, const char* key, E fallback) {
  const Json* value = present(object, key);
  if (!value) return fallback;
  const std::string text = textField(*value, key);
  const auto parsed = VoiceDicEnumFunc::fromText<E>(text);
  if (!parsed) throw std::runtime_error(std::string(key) + " has an unknown value: " + text);
  return *parsed;
}

std::int64_t integerField(const Json& object, const char* key, std::int64_t fallback) {
  const Json* value = present(object, key);
  if (!value) return fallback;
  return IntToStrConverter::fromJson(textField(*value, key));
}

std::string stringField(const Json& object, const char* key, std::string fallback) {
  const Json* value = present(object, key);
  return value ? textField(*value, key) : fallback;
}

template <class Converter>
auto listField(const Json& object, const char* key) -> decltype(Converter::fromJson(Json())) {
  const Json* value = present(object, key);
  if (!value) return {};
  if (!value->is_object()) throw std::runtime_error(std::string(key) + " must be a list element");
  return Converter::fromJson(*value);
}

}  // namespace

VoiceDicInfo VoiceDicInfo::withFormat(VoiceDicFormat value) const { return with(&VoiceDicInfo::format_, value); }
VoiceDicInfo VoiceDicInfo::withSamplesPerSec(int value) const { return with(&VoiceDicInfo::samplesPerSec_, value); }
VoiceDicInfo VoiceDicInfo::withLanguage(Language value) const { return with(&VoiceDicInfo::language_, value); }
VoiceDicInfo VoiceDicInfo::withDialect(Dialect value) const { return with(&VoiceDicInfo::dialect_, value); }
VoiceDicInfo VoiceDicInfo::withName(std::string value) const { return with(&VoiceDicInfo::name_, std::move(value)); }
VoiceDicInfo VoiceDicInfo::withGender(Gender value) const { return with(&VoiceDicInfo::gender_, value); }
VoiceDicInfo VoiceDicInfo::withBackgroundColor(std::string value) const {
  return with(&VoiceDicInfo::backgroundColor_, ColorText{std::move(value)});
}
VoiceDicInfo VoiceDicInfo::withStyles(std::vector<StyleDefinition> value) const {
  return with(&VoiceDicInfo::styles_, std::move(value));
}
VoiceDicInfo VoiceDicInfo::withProsodyInjection(ProsodyInjection value) const {
  return with(&VoiceDicInfo::prosodyInjection_, value);
}
VoiceDicInfo VoiceDicInfo::withFeatureID(std::int64_t value) const { return with(&VoiceDicInfo::featureID_, value); }
VoiceDicInfo VoiceDicInfo::withFeatureIDs(std::vector<std::int64_t> value) const {
  return with(&VoiceDicInfo::featureIDs_, std::move(value));
}
VoiceDicInfo VoiceDicInfo::withNames(std::vector<std::string> value) const {
  return with(&VoiceDicInfo::names_, std::move(value));
}
VoiceDicInfo VoiceDicInfo::withFeatureName(std::string value) const {
  return with(&VoiceDicInfo::featureName_, std::move(value));
}
VoiceDicInfo VoiceDicInfo::withHashCodeString(std::string value) const {
  return with(&VoiceDicInfo::hashCodeString_, std::move(value));
}
VoiceDicInfo VoiceDicInfo::withNGWords(std::vector<std::string> value) const {
  return with(&VoiceDicInfo::nGWords_, std::move(value));
}
VoiceDicInfo VoiceDicInfo::withInfoType(InfoType value) const { return with(&VoiceDicInfo::infoType_, value); }
VoiceDicInfo VoiceDicInfo::withChangeIllust(ChangeIllust value) const {
  return with(&VoiceDicInfo::changeIllust_, value);
}

nlohmann::ordered_json VoiceDicInfo::toJson() const {
  Json json = Json::object();
  json["Format"] = VoiceDicEnumFunc::toText(format_);
  json["SamplesPerSec"] = std::to_string(samplesPerSec_);
  json["Language"] = VoiceDicEnumFunc::toText(language_);
  json["Dialect"] = VoiceDicEnumFunc::toText(dialect_);
  json["Name"] = name_;
  json["Gender"] = VoiceDicEnumFunc::toText(gender_);
  json["BackgroundColor"] = ColorConverter::toJson(backgroundColor_.text);
  json["Styles"] = StyleDefinitionListConverter::toJson(styles_);
  json["ProsodyInjection"] = VoiceDicEnumFunc::toText(prosodyInjection_);
  json["FeatureID"] = std::to_string(featureID_);
  json["FeatureIDs"] = IntListConverter::toJson(featureIDs_);
  json["Names"] = StringListConverter::toJson(names_);
  json["FeatureName"] = featureName_;
  json["HashCodeString"] = hashCodeString_;
  json["NGWords"] = StringListConverter::toJson(nGWords_);
  json["InfoType"] = VoiceDicEnumFunc::toText(infoType_);
  json["ChangeIllust"] = VoiceDicEnumFunc::toText(changeIllust_);
  return json;
}

VoiceDicInfo VoiceDicInfo::fromJson(const nlohmann::ordered_json& document) {
  if (!document.is_object()) throw std::runtime_error("The info document must be an object");
  const auto root = document.find("VoiceDicInfo");
  if (root == document.end() || !root->is_object()) throw std::runtime_error("VoiceDicInfo is missing");
  const Json& o = *root;

  VoiceDicInfo info;
  info.format_ = enumField(o, "Format", info.format_);
  const std::int64_t rate = integerField(o, "SamplesPerSec", info.samplesPerSec_);
  if (rate < std::numeric_limits<int>::min() || rate > std::numeric_limits<int>::max()) {
    throw std::runtime_error("SamplesPerSec is out of range");
  }
  info.samplesPerSec_ = static_cast<int>(rate);
  info.language_ = enumField(o, "Language", info.language_);
  info.dialect_ = enumField(o, "Dialect", info.dialect_);
  info.name_ = stringField(o, "Name", info.name_);
  info.gender_ = enumField(o, "Gender", info.gender_);
  if (const Json* color = present(o, "BackgroundColor")) info.backgroundColor_ = ColorText{ColorConverter::fromJson(*color)};
  info.styles_ = listField<StyleDefinitionListConverter>(o, "Styles");
  info.prosodyInjection_ = enumField(o, "ProsodyInjection", info.prosodyInjection_);
  info.featureID_ = integerField(o, "FeatureID", info.featureID_);
  info.featureIDs_ = listField<IntListConverter>(o, "FeatureIDs");
  info.names_ = listField<StringListConverter>(o, "Names");
  info.featureName_ = stringField(o, "FeatureName", info.featureName_);
  info.hashCodeString_ = stringField(o, "HashCodeString", info.hashCodeString_);
  info.nGWords_ = listField<StringListConverter>(o, "NGWords");
  info.infoType_ = enumField(o, "InfoType", info.infoType_);
  info.changeIllust_ = enumField(o, "ChangeIllust", info.changeIllust_);
  return info;
}

}  // namespace tavrin
