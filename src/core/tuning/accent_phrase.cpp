/*
 * Copies, hashes, prints and serialises an accent phrase as an immutable value. Each with-method
 * changes one field on a copy and leaves the source as it was, so calls can be chained; copies
 * share the mora list's storage. Accent positions are taken as given, so a caller that changes the
 * number of moras must adjust them too. A phrase written to JSON and read back loses its accents,
 * pause and bound.
 */
#include "core/tuning/accent_phrase.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "core/json/json_field.h"
#include "core/tuning/internal/record_support.h"
#include "core/tuning/tuning_error.h"

namespace tavrin {

using namespace tuning_detail;

AccentPhrase AccentPhrase::withMoraList(ImmutableList<Mora> moraList) const {
  AccentPhrase copy = *this;
  copy.moraList_ = std::move(moraList);
  return copy;
}

AccentPhrase AccentPhrase::withAccentUp(int accentUp) const {
  AccentPhrase copy = *this;
  copy.accentUp_ = accentUp;
  return copy;
}

AccentPhrase AccentPhrase::withAccentDown(int accentDown) const {
  AccentPhrase copy = *this;
  copy.accentDown_ = accentDown;
  return copy;
}

AccentPhrase AccentPhrase::withPause(Pause pause) const {
  AccentPhrase copy = *this;
  copy.pause_ = pause;
  return copy;
}

AccentPhrase AccentPhrase::withBoundType(BoundTypeEnum boundType) const {
  AccentPhrase copy = *this;
  copy.boundType_ = boundType;
  return copy;
}

std::size_t AccentPhrase::hash() const {
  std::size_t seed = 0xac9;
  // The hash takes in the same fields that the defaulted equality compares; a field added to the
  // class belongs here too.
  hashCombine(seed, hashOf(moraList_));
  hashCombine(seed, hashOf(accentUp_));
  hashCombine(seed, hashOf(accentDown_));
  hashCombine(seed, pause_.hash());
  hashCombine(seed, static_cast<std::size_t>(boundType_));
  return seed;
}

std::string AccentPhrase::toString() const {
  return "AccentPhrase(moraList: " + textOf(moraList_) + ", accentUp: " + textOf(accentUp_) +
         ", accentDown: " + textOf(accentDown_) + ", pause: " + pause_.toString() +
         ", boundType: " + textOf(boundType_) + ")";
}

nlohmann::ordered_json AccentPhrase::toJson() const {
  // Starting from an array makes a phrase without moras write [] rather than null.
  nlohmann::ordered_json moras = nlohmann::ordered_json::array();
  for (const auto& mora : moraList_) moras.push_back(mora.toJson());
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["moraList"] = std::move(moras);
  return json;
}

AccentPhrase AccentPhrase::fromJson(const nlohmann::ordered_json& json) {
  return JsonField::withError<TuningJsonError>([&] {
    JsonField::requireObject(json, "accent phrase");
    const auto& array = JsonField::requiredList(json, "moraList");
    std::vector<Mora> moras;
    moras.reserve(array.size());
    for (const auto& item : array) moras.push_back(Mora::fromJson(item));
    // With accentUp 0 the phrase reads as all low in toAccentPatternData until a caller sets its
    // accents.
    return AccentPhrase(std::move(moras), 0, 0);
  });
}

}  // namespace tavrin
