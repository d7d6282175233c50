/*
 * Gives external audio items their hash, text and JSON form, taking both the position and the keys
 * into each.
 */
#include "core/tuning/external_audio.h"

#include <nlohmann/json.hpp>

#include "core/tuning/internal/record_support.h"

namespace tavrin {

using namespace tuning_detail;

std::size_t ExternalAudio::hash() const {
  std::size_t seed = 0xa0d;
  hashCombine(seed, hashOf(position_));
  hashCombine(seed, hashOf(keys_));
  return seed;
}

std::string ExternalAudio::toString() const {
  return "ExternalAudio(position: " + textOf(position_) + ", keys: " + textOf(keys_) + ")";
}

nlohmann::ordered_json ExternalAudio::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["position"] = position_;
  // Starting from an array makes an empty key list write [] rather than null; the keys keep their
  // order and duplicates.
  nlohmann::ordered_json keys = nlohmann::ordered_json::array();
  for (const auto& key : keys_) keys.push_back(key);
  json["keys"] = std::move(keys);
  return json;
}

}  // namespace tavrin
