#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/operator/morvek_synthesis_data.h"

namespace tavrin {

// The data of one reply of a synthesis command: a streamed chunk, or the record that ends the
// unit. `requestId` names the request it belongs to (the request's talker id), so that a listener
// can take only its own chunks when several requests are queued.
struct MorvekSynthesisRecord {
  std::string requestId;
  bool isUnitEnd = false;
  // On the record that ends the unit: the milliseconds delivered. Written as the integer 0 when
  // the talker could not be prepared (`unitTotalMsecIsWhole`), else as a real number.
  std::optional<double> unitTotalMsec;
  bool unitTotalMsecIsWhole = false;
  MorvekSynthesisData synthesisData;
  int sampleRate = 0;
  std::int64_t textBlockIndex = 0;

  // A chunk of request `synthesisData.talkerId`.
  static MorvekSynthesisRecord chunk(MorvekSynthesisData data, int sampleRate, std::int64_t textBlockIndex);
  // The end of the unit of request `requestId`.
  static MorvekSynthesisRecord unitEnd(std::string requestId, std::optional<double> unitTotalMsec, int sampleRate,
                                       std::int64_t textBlockIndex);

  bool operator==(const MorvekSynthesisRecord&) const = default;

  // A chunk: {"synthesisData","sampleRate","textBlockIndex"}; the end of the unit:
  // {"isUnitEnd":1,"unitTotalMsec","synthesisData","sampleRate","textBlockIndex"}.
  nlohmann::ordered_json toJson() const;
  // The inverse of toJson. Throws std::invalid_argument for a missing or mistyped field.
  static MorvekSynthesisRecord fromJson(const nlohmann::ordered_json& json);
};

}  // namespace tavrin
