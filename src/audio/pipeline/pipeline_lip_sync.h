#pragma once

#include <vector>

#include "engine/operator/lip_sync_marker.h"

namespace tavrin {

// What the synthesis pipeline needs of the lip-sync controller. Each call does nothing while no
// lip-sync worker runs. UI thread only.
class PipelineLipSync {
 public:
  virtual ~PipelineLipSync() = default;
  virtual void startUnit() = 0;
  // Positions at 48000 Hz, start times in milliseconds from the start of the unit.
  virtual void addAll(const std::vector<LipSyncMarker>& markers) = 0;
  // The unit's total length in milliseconds (0 when the engine reported none).
  virtual void endUnit(double milliseconds) = 0;
  virtual void endLipSync() = 0;
};

}  // namespace tavrin
