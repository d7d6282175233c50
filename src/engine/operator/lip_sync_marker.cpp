#include "engine/operator/lip_sync_marker.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/operator/record_text.h"

namespace tavrin {

std::size_t LipSyncMarker::hash() const {
  return RecordText::combineHash(
      {std::hash<std::string>{}(phoneme), std::hash<std::int64_t>{}(audioSamplePos), std::hash<double>{}(startMsec)});
}

std::string LipSyncMarker::toString() const {
  return "LipSyncMarker(phoneme: " + phoneme + ", audioSamplePos: " + std::to_string(audioSamplePos) +
         ", startMsec: " + RecordText::real(startMsec) + ")";
}

nlohmann::ordered_json LipSyncMarker::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["phoneme"] = phoneme;
  json["audioSamplePos"] = audioSamplePos;
  json["startMsec"] = startMsec;
  return json;
}

LipSyncMarker LipSyncMarker::fromJson(const nlohmann::ordered_json& json) {
  if (!json.is_object()) throw std::invalid_argument("a lip-sync marker must be an object");
  const auto phoneme = json.find("phoneme");
  const auto position = json.find("audioSamplePos");
  const auto start = json.find("startMsec");
  if (phoneme == json.end() || !phoneme->is_string()) throw std::invalid_argument("\"phoneme\" must be a text");
  if (position == json.end() || !position->is_number_integer())
    throw std::invalid_argument("\"audioSamplePos\" must be an integer");
  if (start == json.end() || !start->is_number()) throw std::invalid_argument("\"startMsec\" must be a number");
  return LipSyncMarker{phoneme->get<std::string>(), position->get<std::int64_t>(), start->get<double>()};
}

nlohmann::ordered_json LipSyncMarker::toJsonList(const std::vector<LipSyncMarker>& markers) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& marker : markers) list.push_back(marker.toJson());
  return list;
}

std::vector<LipSyncMarker> LipSyncMarker::fromJsonList(const nlohmann::ordered_json& list) {
  if (!list.is_array()) throw std::invalid_argument("a lip-sync list must be an array");
  std::vector<LipSyncMarker> markers;
  markers.reserve(list.size());
  for (const auto& entry : list) markers.push_back(fromJson(entry));
  return markers;
}

}  // namespace tavrin
