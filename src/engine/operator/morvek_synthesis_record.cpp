#include "engine/operator/morvek_synthesis_record.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace tavrin {

namespace {

using Json = nlohmann::ordered_json;

const Json& field(const Json& json, const char* key) {
  const auto it = json.find(key);
  if (it == json.end()) throw std::invalid_argument(std::string("\"") + key + "\" is required");
  return *it;
}

std::int64_t integerField(const Json& json, const char* key) {
  const Json& value = field(json, key);
  if (!value.is_number_integer()) throw std::invalid_argument(std::string("\"") + key + "\" must be an integer");
  return value.get<std::int64_t>();
}

}  // namespace

MorvekSynthesisRecord MorvekSynthesisRecord::chunk(MorvekSynthesisData data, int sampleRate,
                                                   std::int64_t textBlockIndex) {
  MorvekSynthesisRecord record;
  record.requestId = data.talkerId;
  record.synthesisData = std::move(data);
  record.sampleRate = sampleRate;
  record.textBlockIndex = textBlockIndex;
  return record;
}

MorvekSynthesisRecord MorvekSynthesisRecord::unitEnd(std::string requestId, std::optional<double> unitTotalMsec,
                                                     int sampleRate, std::int64_t textBlockIndex) {
  MorvekSynthesisRecord record;
  record.requestId = requestId;
  record.isUnitEnd = true;
  record.unitTotalMsec = unitTotalMsec.value_or(0.0);
  record.unitTotalMsecIsWhole = !unitTotalMsec;
  record.synthesisData.talkerId = std::move(requestId);
  record.sampleRate = sampleRate;
  record.textBlockIndex = textBlockIndex;
  return record;
}

Json MorvekSynthesisRecord::toJson() const {
  Json json = Json::object();
  if (isUnitEnd) {
    json["isUnitEnd"] = 1;
    if (unitTotalMsecIsWhole) {
      json["unitTotalMsec"] = static_cast<std::int64_t>(unitTotalMsec.value_or(0.0));
    } else {
      json["unitTotalMsec"] = unitTotalMsec.value_or(0.0);
    }
  }
  json["synthesisData"] = synthesisData.toJson();
  json["sampleRate"] = sampleRate;
  json["textBlockIndex"] = textBlockIndex;
  return json;
}

MorvekSynthesisRecord MorvekSynthesisRecord::fromJson(const Json& json) {
  if (!json.is_object()) throw std::invalid_argument("a synthesis record must be a JSON object");
  MorvekSynthesisRecord record;
  if (const auto end = json.find("isUnitEnd"); end != json.end()) {
    record.isUnitEnd = end->is_number_integer() && end->get<std::int64_t>() == 1;
  }
  if (const auto total = json.find("unitTotalMsec"); total != json.end()) {
    if (!total->is_number()) throw std::invalid_argument("\"unitTotalMsec\" must be a number");
    record.unitTotalMsec = total->get<double>();
    record.unitTotalMsecIsWhole = total->is_number_integer();
  }
  record.synthesisData = MorvekSynthesisData::fromJson(field(json, "synthesisData"));
  record.requestId = record.synthesisData.talkerId;
  record.sampleRate = static_cast<int>(integerField(json, "sampleRate"));
  record.textBlockIndex = integerField(json, "textBlockIndex");
  return record;
}

}  // namespace tavrin
