/*
 * Gives a sentence start its hash, its text and its JSON form. The hash covers both fields that
 * equality compares.
 */
#include "core/tuning/bos.h"

#include <nlohmann/json.hpp>

#include "core/tuning/internal/record_support.h"

namespace tavrin {

using namespace tuning_detail;

std::size_t Bos::hash() const {
  std::size_t seed = 0xb05;
  hashCombine(seed, static_cast<std::size_t>(bosType_));
  hashCombine(seed, hashOf(msec_));
  return seed;
}

std::string Bos::toString() const { return "Bos(bosType: " + textOf(bosType_) + ", msec: " + textOf(msec_) + ")"; }

nlohmann::ordered_json Bos::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  // The type is written by name, so the JSON does not depend on the numeric order of the enum.
  json["bosType"] = std::string(nameOf(bosType_));
  json["msec"] = msec_;
  return json;
}

}  // namespace tavrin
