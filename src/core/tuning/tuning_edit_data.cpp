#include "core/tuning/tuning_edit_data.h"

#include <nlohmann/json.hpp>

#include "core/tuning/internal/record_support.h"

namespace tavrin {

using namespace tuning_detail;

std::size_t TuningEditData::hash() const {
  std::size_t seed = 0xed7;
  hashCombine(seed, internalTuning_.hash());
  hashCombine(seed, sliderParameter_.hash());
  return seed;
}

std::string TuningEditData::toString() const {
  return "TuningEditData(internalTuning: " + internalTuning_.toString() +
         ", sliderParameter: " + sliderParameter_.toString() + ")";
}

nlohmann::ordered_json TuningEditData::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["internalTuning"] = internalTuning_.toJson();
  json["sliderParameter"] = sliderParameter_.toJson();
  return json;
}

}  // namespace tavrin
