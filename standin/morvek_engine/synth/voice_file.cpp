#include "voice_file.h"
#include "core/json/bounded_json.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/files/atomic_file.h"

namespace standin {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFormat = "vaxovdic";

// Reads an optional number within [lo, hi]; a present value of another type or out of range is
// an error, so a damaged file is refused rather than spoken with nonsense values.
bool readNumber(const Json& obj, const char* key, double lo, double hi, double& out, std::string& error) {
  auto it = obj.find(key);
  if (it == obj.end()) return true;
  if (!it->is_number()) {
    error = std::string("\"") + key + "\" is not a number";
    return false;
  }
  const double v = it->get<double>();
  if (!std::isfinite(v) || v < lo || v > hi) {
    error = std::string("\"") + key + "\" is out of range";
    return false;
  }
  out = v;
  return true;
}

bool readText(const Json& obj, const char* key, std::string& out, std::string& error) {
  auto it = obj.find(key);
  if (it == obj.end()) return true;
  if (!it->is_string()) {
    error = std::string("\"") + key + "\" is not a text";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

bool isVariantName(const std::string& v) {
  // The variant names a file of espeak-ng's variant folder; keep it to a plain name.
  if (v.size() > 32) return false;
  for (char c : v) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string VoiceFile::speakingVariant(std::string_view variant) {
  // Variants without flutter or breath noise: the same phonemes give the same samples every time.
  static const char* kSteady[] = {"shelby", "Denis", "Diogo", "Henrique", "Hugo", "Lee", "Storm", "michel", "miguel"};
  static const char* kFemale[] = {"anika", "anikaRobot", "aunty",  "belinda", "grandma", "linda",
                                  "steph", "steph2",     "steph3", "whisper", "Annie",   "Mr_serious"};
  for (const char* v : kSteady) {
    if (variant == v) return v;
  }
  const bool female =
      variant.empty() || (variant.size() >= 2 && variant[0] == 'f' && variant[1] >= '0' && variant[1] <= '9');
  if (female) return "shelby";
  for (const char* v : kFemale) {
    if (variant == v) return "shelby";
  }
  return "Lee";
}

const VoiceStyle* VoiceParameters::findStyle(std::string_view styleName) const {
  for (const auto& s : styles) {
    if (s.name == styleName) return &s;
  }
  return nullptr;
}

VoiceFileResult VoiceFile::parse(std::string_view jsonText) {
  VoiceFileResult result;
  Json doc = tavrin::BoundedJson::parseOrDiscarded(jsonText);
  if (doc.is_discarded() || !doc.is_object()) {
    result.error = "the voice file is not a JSON object";
    return result;
  }
  auto format = doc.find("format");
  if (format == doc.end() || !format->is_string() || format->get<std::string>() != kFormat) {
    result.error = "the voice file has no \"format\":\"vaxovdic\"";
    return result;
  }
  auto version = doc.find("version");
  if (version == doc.end() || !version->is_number_integer() || version->get<int>() != kVersion) {
    result.error = "the voice file's version is not supported";
    return result;
  }
  VoiceParameters v;
  std::string& e = result.error;
  double rate = v.sampleRate;
  if (!readText(doc, "name", v.name, e) || !readNumber(doc, "basePitchHz", 40.0, 600.0, v.basePitchHz, e) ||
      !readNumber(doc, "pitchRangeSemitones", 0.0, 24.0, v.pitchRangeSemitones, e) ||
      !readNumber(doc, "moraRatePerSecond", 2.0, 20.0, v.moraRatePerSecond, e) ||
      !readText(doc, "voiceVariant", v.voiceVariant, e) || !readNumber(doc, "sampleRate", 8000, 96000, rate, e)) {
    return result;
  }
  if (!isVariantName(v.voiceVariant)) {
    e = "\"voiceVariant\" is not a plain variant name";
    return result;
  }
  if (rate != std::floor(rate)) {
    e = "\"sampleRate\" is not an integer";
    return result;
  }
  v.sampleRate = static_cast<int>(rate);
  if (auto styles = doc.find("styles"); styles != doc.end()) {
    if (!styles->is_array()) {
      e = "\"styles\" is not a list";
      return result;
    }
    for (const auto& s : *styles) {
      if (!s.is_object()) {
        e = "a style is not an object";
        return result;
      }
      VoiceStyle style;
      if (!readText(s, "name", style.name, e) ||
          !readNumber(s, "pitchSemitones", -12.0, 12.0, style.pitchSemitones, e) ||
          !readNumber(s, "pitchRangeFactor", 0.0, 4.0, style.pitchRangeFactor, e) ||
          !readNumber(s, "rateFactor", 0.25, 4.0, style.rateFactor, e) ||
          !readNumber(s, "volumeFactor", 0.0, 4.0, style.volumeFactor, e) ||
          !readNumber(s, "brightness", -1.0, 1.0, style.brightness, e)) {
        return result;
      }
      if (style.name.empty()) {
        e = "a style has no name";
        return result;
      }
      v.styles.push_back(std::move(style));
    }
  }
  result.voice = std::move(v);
  return result;
}

VoiceFileResult VoiceFile::read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    VoiceFileResult r;
    r.error = "cannot open " + path.string();
    return r;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    VoiceFileResult r;
    r.error = "cannot read " + path.string();
    return r;
  }
  return parse(text.str());
}

std::string VoiceFile::toJsonText(const VoiceParameters& v) {
  Json doc;
  doc["format"] = kFormat;
  doc["version"] = kVersion;
  doc["name"] = v.name;
  doc["basePitchHz"] = v.basePitchHz;
  doc["pitchRangeSemitones"] = v.pitchRangeSemitones;
  doc["moraRatePerSecond"] = v.moraRatePerSecond;
  doc["voiceVariant"] = v.voiceVariant;
  doc["sampleRate"] = v.sampleRate;
  Json styles = Json::array();
  for (const auto& s : v.styles) {
    Json o;
    o["name"] = s.name;
    o["pitchSemitones"] = s.pitchSemitones;
    o["pitchRangeFactor"] = s.pitchRangeFactor;
    o["rateFactor"] = s.rateFactor;
    o["volumeFactor"] = s.volumeFactor;
    o["brightness"] = s.brightness;
    styles.push_back(std::move(o));
  }
  doc["styles"] = std::move(styles);
  return doc.dump();
}

tavrin::Outcome VoiceFile::write(const std::filesystem::path& path, const VoiceParameters& voice) {
  return tavrin::AtomicFile::write(path, toJsonText(voice));
}

}  // namespace standin
