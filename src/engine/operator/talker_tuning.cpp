#include "engine/operator/talker_tuning.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/operator/record_text.h"

namespace tavrin {

namespace {

using Json = nlohmann::ordered_json;

void readReal(const Json& json, const char* key, double& field) {
  const auto it = json.find(key);
  if (it == json.end()) return;
  if (!it->is_number()) throw std::invalid_argument(std::string("voice tuning \"") + key + "\" must be a number");
  field = it->get<double>();
}

void readPause(const Json& json, const char* key, std::int32_t& field) {
  const auto it = json.find(key);
  if (it == json.end()) return;
  if (!it->is_number_integer()) throw std::invalid_argument(std::string("voice tuning \"") + key + "\" must be an integer");
  const auto value = it->get<std::int64_t>();
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    throw std::invalid_argument(std::string("voice tuning \"") + key + "\" is out of range");
  field = static_cast<std::int32_t>(value);
}

}  // namespace

TalkerTuning TalkerTuning::fromJson(const Json& json) {
  if (!json.is_object()) throw std::invalid_argument("voice tuning must be an object");
  TalkerTuning tuning;
  readReal(json, "volume", tuning.volume);
  readReal(json, "pitch", tuning.pitch);
  readReal(json, "speed", tuning.speed);
  readReal(json, "emph", tuning.emph);
  readPause(json, "middlePause", tuning.middlePause);
  readPause(json, "longPause", tuning.longPause);
  readPause(json, "sentencePause", tuning.sentencePause);
  if (const auto styles = json.find("styles"); styles != json.end()) {
    if (!styles->is_array()) throw std::invalid_argument("voice tuning \"styles\" must be a list");
    for (const auto& entry : *styles) {
      if (!entry.is_object()) throw std::invalid_argument("a voice style must be an object");
      Style style;
      if (const auto id = entry.find("id"); id != entry.end()) {
        if (!id->is_string()) throw std::invalid_argument("a voice style \"id\" must be a text");
        style.id = id->get<std::string>();
      }
      readReal(entry, "value", style.value);
      tuning.styles.push_back(std::move(style));
    }
  }
  return tuning;
}

std::string TalkerTuning::styleColorText() const {
  std::string text;
  for (const auto& style : styles) text += style.id + ":" + RecordText::real(style.value) + ",";
  return text;
}

}  // namespace tavrin
