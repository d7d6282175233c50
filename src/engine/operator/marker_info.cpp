#include "engine/operator/marker_info.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/json/json_field.h"
#include "engine/operator/record_text.h"

namespace tavrin {

MarkerInfo MarkerInfo::fromMorvek(const MarkerEventInfo& event) {
  return MarkerInfo{SynthesizedMarkerTypeFunc::fromMorvek(event.type),
                    event.audioSamplePos,
                    event.inputTextPos,
                    event.inputTextSize,
                    event.bookmarkId,
                    event.accentIndex,
                    event.phraseIndex};
}

std::size_t MarkerInfo::hash() const {
  return RecordText::combineHash({static_cast<std::size_t>(type), std::hash<std::int64_t>{}(audioSamplePos),
                                  std::hash<std::int64_t>{}(inputTextPos), std::hash<std::int64_t>{}(inputTextSize),
                                  std::hash<std::string>{}(bookmarkId), std::hash<std::int64_t>{}(accentIndex),
                                  std::hash<std::int64_t>{}(phraseIndex)});
}

std::string MarkerInfo::toString() const {
  return "MarkerInfo(type: " + SynthesizedMarkerTypeFunc::toString(type) +
         ", audioSamplePos: " + std::to_string(audioSamplePos) + ", inputTextPos: " + std::to_string(inputTextPos) +
         ", inputTextSize: " + std::to_string(inputTextSize) + ", bookmarkId: " + bookmarkId +
         ", accentIndex: " + std::to_string(accentIndex) + ", phraseIndex: " + std::to_string(phraseIndex) + ")";
}

nlohmann::ordered_json MarkerInfo::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["type"] = std::string(SynthesizedMarkerTypeFunc::name(type));
  json["audioSamplePos"] = audioSamplePos;
  json["inputTextPos"] = inputTextPos;
  json["inputTextSize"] = inputTextSize;
  json["bookmarkId"] = bookmarkId;
  json["accentIndex"] = accentIndex;
  json["phraseIndex"] = phraseIndex;
  return json;
}

MarkerInfo MarkerInfo::fromJson(const nlohmann::ordered_json& json) {
  return JsonField::withError<std::invalid_argument>([&] {
    JsonField::requireObject(json, "marker");
    const auto type = SynthesizedMarkerTypeFunc::fromName(JsonField::requiredText(json, "type"));
    if (!type) throw std::invalid_argument("unknown marker type");
    return MarkerInfo{*type,
                      JsonField::requiredInteger(json, "audioSamplePos"),
                      JsonField::requiredInteger(json, "inputTextPos"),
                      JsonField::requiredInteger(json, "inputTextSize"),
                      JsonField::requiredText(json, "bookmarkId"),
                      JsonField::requiredInteger(json, "accentIndex"),
                      JsonField::requiredInteger(json, "phraseIndex")};
  });
}

}  // namespace tavrin
