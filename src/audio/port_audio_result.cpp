/*
 * Carries one worker answer as a value and turns it into JSON and back. The with... methods copy
 * the whole value and change one field, so a result can be adapted without touching the one it
 * came from. Writing and reading use the same five keys, and the hash covers the same five fields
 * as the comparison.
 */
#include "audio/port_audio_result.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "core/json/json_field.h"

namespace tavrin {

PortAudioResult::PortAudioResult(std::string name, int code, int option, int subOption, std::string jsonStringOption)
    : name_(std::move(name)),
      code_(code),
      option_(option),
      subOption_(subOption),
      jsonStringOption_(std::move(jsonStringOption)) {}

PortAudioResult PortAudioResult::withCode(int code) const {
  PortAudioResult copy = *this;
  copy.code_ = code;
  return copy;
}

PortAudioResult PortAudioResult::withOption(int option) const {
  PortAudioResult copy = *this;
  copy.option_ = option;
  return copy;
}

PortAudioResult PortAudioResult::withSubOption(int subOption) const {
  PortAudioResult copy = *this;
  copy.subOption_ = subOption;
  return copy;
}

PortAudioResult PortAudioResult::withJsonStringOption(std::string jsonStringOption) const {
  PortAudioResult copy = *this;
  copy.jsonStringOption_ = std::move(jsonStringOption);
  return copy;
}

nlohmann::ordered_json PortAudioResult::toJson() const {
  // The ordered JSON type keeps keys in the order of insertion, where the plain one would sort
  // them by name.
  nlohmann::ordered_json json;
  json["name"] = name_;
  json["code"] = code_;
  json["option"] = option_;
  json["subOption"] = subOption_;
  json["jsonStringOption"] = jsonStringOption_;
  return json;
}

PortAudioResult PortAudioResult::fromJson(const nlohmann::ordered_json& json) {
  JsonField::requireObject(json, "PortAudioResult");
  // These defaults equal the member initialisers, so an empty object gives a result equal to a
  // default-constructed one.
  return PortAudioResult(JsonField::text(json, "name", "unknown"), JsonField::integer(json, "code", -1),
                         JsonField::integer(json, "option", -1), JsonField::integer(json, "subOption", -1),
                         JsonField::text(json, "jsonStringOption"));
}

std::string PortAudioResult::toString() const {
  return "PortAudioResult(name: " + name_ + ", code: " + std::to_string(code_) +
         ", option: " + std::to_string(option_) + ", subOption: " + std::to_string(subOption_) +
         ", jsonStringOption: " + jsonStringOption_ + ")";
}

}  // namespace tavrin

std::size_t std::hash<tavrin::PortAudioResult>::operator()(const tavrin::PortAudioResult& result) const noexcept {
  std::size_t seed = std::hash<std::string>{}(result.name());
  // Each step depends on the seed so far, so the order of the fields counts: code 0 with option 1
  // generally hashes differently from code 1 with option 0.
  auto mix = [&seed](std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); };
  mix(std::hash<int>{}(result.code()));
  mix(std::hash<int>{}(result.option()));
  mix(std::hash<int>{}(result.subOption()));
  mix(std::hash<std::string>{}(result.jsonStringOption()));
  return seed;
}
