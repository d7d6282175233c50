#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/tuning/tuning_data.h"

namespace tavrin {

// Writes tuning data as the engine's intermediate language. One converter serves one write: it
// carries the style weights in force from mora to mora of that write, so two writes never share
// state. Writing then reading (TuningDataFromJsonConverter) gives the same external audio
// positions and keeps a mora's tags where an insertion stands on it.
class TuningDataToJsonConverter {
 public:
  // The whole document: {"header": …, "body": {"sentences": […]}}.
  nlohmann::ordered_json toJson(const TuningData& tuningData);

  // One sentence object, extending the style weights of this write.
  nlohmann::ordered_json sentenceToJson(const Sentence& sentence);

  static nlohmann::ordered_json header();

 private:
  StyleWeightMap currentStyleMap_;
};

}  // namespace tavrin
