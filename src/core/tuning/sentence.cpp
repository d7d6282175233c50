#include "core/tuning/sentence.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "core/json/json_field.h"
#include "core/tuning/internal/record_support.h"
#include "core/tuning/tuning_error.h"

namespace tavrin {

using namespace tuning_detail;

Sentence Sentence::withBos(Bos bos) const {
  Sentence copy = *this;
  copy.bos_ = bos;
  return copy;
}

Sentence Sentence::withEos(Eos eos) const {
  Sentence copy = *this;
  copy.eos_ = std::move(eos);
  return copy;
}

Sentence Sentence::withInitialEos(std::optional<EosEnum> initialEos) const {
  Sentence copy = *this;
  copy.initialEos_ = initialEos;
  return copy;
}

Sentence Sentence::withAccentList(ImmutableList<AccentPhrase> accentList) const {
  Sentence copy = *this;
  copy.accentList_ = std::move(accentList);
  return copy;
}

Sentence Sentence::withExternalAudioList(ImmutableList<ExternalAudio> externalAudioList) const {
  Sentence copy = *this;
  copy.externalAudioList_ = std::move(externalAudioList);
  return copy;
}

std::size_t Sentence::hash() const {
  std::size_t seed = 0x5e7;
  hashCombine(seed, bos_.hash());
  hashCombine(seed, eos_.hash());
  hashCombine(seed, initialEos_ ? static_cast<std::size_t>(*initialEos_) + 1 : 0);
  hashCombine(seed, hashOf(accentList_));
  hashCombine(seed, hashOf(externalAudioList_));
  return seed;
}

std::string Sentence::toString() const {
  return "Sentence(bos: " + bos_.toString() + ", eos: " + eos_.toString() +
         ", initialEos: " + (initialEos_ ? textOf(*initialEos_) : std::string("null")) +
         ", accentList: " + textOf(accentList_) + ", externalAudioList: " + textOf(externalAudioList_) + ")";
}

nlohmann::ordered_json Sentence::toJson() const {
  nlohmann::ordered_json phrases = nlohmann::ordered_json::array();
  for (const auto& phrase : accentList_) phrases.push_back(phrase.toJson());
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["accentList"] = std::move(phrases);
  return json;
}

Sentence Sentence::fromJson(const nlohmann::ordered_json& json) {
  return JsonField::withError<TuningJsonError>([&] {
    JsonField::requireObject(json, "sentence");
    const auto& array = JsonField::requiredList(json, "accentList");
    std::vector<AccentPhrase> phrases;
    phrases.reserve(array.size());
    for (const auto& item : array) phrases.push_back(AccentPhrase::fromJson(item));
    return Sentence(Bos(), Eos(), std::nullopt, std::move(phrases));
  });
}

}  // namespace tavrin
