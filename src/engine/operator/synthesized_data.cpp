#include "engine/operator/synthesized_data.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/json/json_field.h"
#include "engine/operator/record_text.h"

namespace tavrin {

SynthesizedData SynthesizedData::fromMorvek(std::vector<std::uint8_t> audio, std::vector<LipSyncMarker> lipSyncMarkers,
                                            const std::vector<MarkerEventInfo>& markers, int sampleRate) {
  std::vector<MarkerInfo> kept;
  for (const auto& marker : markers) {
    if (marker.type != MarkerType::lipsync) kept.push_back(MarkerInfo::fromMorvek(marker));
  }
  return SynthesizedData{std::move(audio), sampleRate, std::move(lipSyncMarkers), std::move(kept)};
}

std::size_t SynthesizedData::hash() const {
  std::size_t audioHash = 0;
  for (const auto byte : audioRawData) audioHash = RecordText::combineHash({audioHash, byte});
  std::size_t lipHash = 0;
  for (const auto& marker : lipSyncMarkerList) lipHash = RecordText::combineHash({lipHash, marker.hash()});
  std::size_t markerHash = 0;
  for (const auto& marker : markerList) markerHash = RecordText::combineHash({markerHash, marker.hash()});
  return RecordText::combineHash({audioHash, std::hash<int>{}(sampleRate), lipHash, markerHash});
}

std::string SynthesizedData::toString() const {
  return "SynthesizedData(audioRawData: " + RecordText::bytes(audioRawData) +
         ", sampleRate: " + std::to_string(sampleRate) + ", lipSyncMarkerList: " + RecordText::list(lipSyncMarkerList) +
         ", markerList: " + RecordText::list(markerList) + ")";
}

nlohmann::ordered_json SynthesizedData::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["audioRawData"] = audioRawData;
  json["sampleRate"] = sampleRate;
  json["lipSyncMarkerList"] = LipSyncMarker::toJsonList(lipSyncMarkerList);
  nlohmann::ordered_json markers = nlohmann::ordered_json::array();
  for (const auto& marker : markerList) markers.push_back(marker.toJson());
  json["markerList"] = std::move(markers);
  return json;
}

SynthesizedData SynthesizedData::fromJson(const nlohmann::ordered_json& json) {
  return JsonField::withError<std::invalid_argument>([&] {
    JsonField::requireObject(json, "synthesized data");
    const auto audio = json.find("audioRawData");
    const auto lipSync = json.find("lipSyncMarkerList");
    const auto markers = json.find("markerList");
    if (audio == json.end() || !audio->is_array()) throw std::invalid_argument("\"audioRawData\" must be an array");
    if (lipSync == json.end()) throw std::invalid_argument("\"lipSyncMarkerList\" is required");
    if (markers == json.end() || !markers->is_array()) throw std::invalid_argument("\"markerList\" must be an array");
    SynthesizedData data;
    for (const auto& byte : *audio) {
      if (!byte.is_number_unsigned() || byte.get<std::uint64_t>() > 255)
        throw std::invalid_argument("not a byte value");
      data.audioRawData.push_back(static_cast<std::uint8_t>(byte.get<std::uint64_t>()));
    }
    data.sampleRate = static_cast<int>(JsonField::requiredInteger(json, "sampleRate"));
    data.lipSyncMarkerList = LipSyncMarker::fromJsonList(*lipSync);
    for (const auto& marker : *markers) data.markerList.push_back(MarkerInfo::fromJson(marker));
    return data;
  });
}

}  // namespace tavrin
