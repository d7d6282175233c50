#pragma once

#include <variant>
#include <vector>

#include "engine/operator/lip_sync_marker.h"

namespace tavrin {

// The messages of the lip-sync worker, in the order the synthesis pipeline sends them for a run:
// per unit `StartUnit`, `AddAll` for each chunk with marks and `EndUnit` with the unit's length;
// `EndLipSync` after the last unit.
namespace LipSyncCommand {
struct StartUnit {};
struct AddAll {
  std::vector<LipSyncMarker> markers;
};
struct EndUnit {
  double totalMsec = 0.0;
};
struct EndLipSync {};
}  // namespace LipSyncCommand

using LipSyncMessage = std::variant<LipSyncCommand::StartUnit, LipSyncCommand::AddAll, LipSyncCommand::EndUnit,
                                    LipSyncCommand::EndLipSync>;

}  // namespace tavrin
