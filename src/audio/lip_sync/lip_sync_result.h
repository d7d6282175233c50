#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/operator/isolate_process_enum.h"
#include "illust/image_state.h"

namespace tavrin {

// One mouth shape sent by the lip-sync worker: `processing` while the run goes on, `complete` for
// the closing shape that ends it.
struct LipSyncResult {
  IsolateProcessEnum processType = IsolateProcessEnum::processing;
  MouthType lipSync = MouthType::close;

  LipSyncResult withProcessType(IsolateProcessEnum v) const {
    auto c = *this;
    c.processType = v;
    return c;
  }
  LipSyncResult withLipSync(MouthType v) const {
    auto c = *this;
    c.lipSync = v;
    return c;
  }
  bool operator==(const LipSyncResult&) const = default;

  // "LipSyncResult(processType: IsolateProcessEnum.processing, lipSync: MouthType.A)".
  std::string toString() const;
  // {"processType": "processing", "lipSync": "A"}.
  nlohmann::ordered_json toJson() const;
  // Throws std::invalid_argument for a missing key or an unknown name in either key.
  static LipSyncResult fromJson(const nlohmann::ordered_json& json);
};

}  // namespace tavrin
