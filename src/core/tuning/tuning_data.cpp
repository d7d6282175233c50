#include "core/tuning/tuning_data.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "core/json/json_field.h"
#include "core/tuning/internal/record_support.h"
#include "core/tuning/tuning_error.h"

namespace tavrin {

using namespace tuning_detail;

std::size_t TuningData::hash() const {
  std::size_t seed = 0x7d;
  hashCombine(seed, static_cast<std::size_t>(contentType_));
  hashCombine(seed, hashOf(sentenceList_));
  return seed;
}

std::string TuningData::toString() const {
  return "TuningData(contentType: " + textOf(contentType_) + ", sentenceList: " + textOf(sentenceList_) + ")";
}

nlohmann::ordered_json TuningData::toJson() const {
  nlohmann::ordered_json sentences = nlohmann::ordered_json::array();
  for (const auto& sentence : sentenceList_) sentences.push_back(sentence.toJson());
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["sentenceList"] = std::move(sentences);
  return json;
}

TuningData TuningData::fromJson(const nlohmann::ordered_json& json) {
  return JsonField::withError<TuningJsonError>([&] {
    JsonField::requireObject(json, "tuning");
    const auto& list = JsonField::list(json, "sentenceList");
    std::vector<Sentence> sentences;
    sentences.reserve(list.size());
    for (const auto& item : list) sentences.push_back(Sentence::fromJson(item));
    return TuningData(std::move(sentences));
  });
}

}  // namespace tavrin
