#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/operator/lip_sync_marker.h"
#include "illust/image_state.h"

namespace tavrin {

// The lip-sync worker's schedule of mouth shapes for one playback run. Each shape gets its own
// due time, counted from the moment the run's first marker was taken up plus the lengths of the
// units that have ended, so a late shape never delays the ones after it (a shape already due fires
// at once). Time is passed in by the caller, so the schedule runs on any clock. Worker thread only.
class LipSyncManager {
 public:
  using Time = std::chrono::microseconds;
  // Told when a time is corrected before the run has a time base; elapsed time counts as 0 then.
  using Warn = std::function<void(const std::string&)>;

  explicit LipSyncManager(Warn warn = {}) : warn_(std::move(warn)) {}

  // Takes up one marker at `now`: the first marker of the manager's life sets the time base.
  // Does nothing once the run has ended.
  void takeUp(const LipSyncMarker& marker, Time now);
  // When the unit of `totalMsec` ms ends, for an `endUnit` arriving at `now`; call `addUnit` then.
  Time unitEndTime(double totalMsec, Time now) const;
  // The unit has ended: the next unit's markers are timed from its end.
  void addUnit(double totalMsec) { unitOffsetMsec_ += totalMsec; }
  // Stops taking up markers; shapes already scheduled stay due.
  void endRun() {
    isStarted_ = false;
    isEnded_ = true;
  }

  // The shapes due at `now`, in due order (equal times in scheduling order), removed from the schedule.
  std::vector<MouthType> takeDue(Time now);
  std::optional<Time> nextDue() const;
  bool isStarted() const { return isStarted_; }

 private:
  // The delay, in whole milliseconds, from `now` to `msec` after the start of the current unit.
  std::int64_t correctStartMsec(double msec, Time now) const;
  void schedule(double msec, MouthType mouth, Time now);

  Warn warn_;
  bool isStarted_ = false;
  bool isEnded_ = false;
  std::optional<Time> startTime_;
  double unitOffsetMsec_ = 0.0;
  std::vector<LipSyncMarker> pendingMarkers_;
  // (due, order of scheduling) → shape
  std::map<std::pair<Time, std::uint64_t>, MouthType> due_;
  std::uint64_t scheduled_ = 0;
};

}  // namespace tavrin
