#include "engine/operator/morvek_synthesis_record.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "core/json/json_field.h"

namespace tavrin {

namespace {
using Json = nlohmann::ordered_json;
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
  return JsonField::withError<std::invalid_argument>([&] {
    JsonField::requireObject(json, "a synthesis record");
    MorvekSynthesisRecord record;
    if (const Json* end = JsonField::find(json, "isUnitEnd")) {
      record.isUnitEnd = end->is_number_integer() && end->get<std::int64_t>() == 1;
    }
    if (const Json* total = JsonField::find(json, "unitTotalMsec")) {
      record.unitTotalMsec = JsonField::real(json, "unitTotalMsec", 0.0);
      record.unitTotalMsecIsWhole = total->is_number_integer();
    }
    record.synthesisData = MorvekSynthesisData::fromJson(JsonField::requiredObject(json, "synthesisData"));
    record.requestId = record.synthesisData.talkerId;
    record.sampleRate = static_cast<int>(JsonField::requiredInteger(json, "sampleRate"));
    record.textBlockIndex = JsonField::requiredInteger(json, "textBlockIndex");
    return record;
  });
}

}  // namespace tavrin
