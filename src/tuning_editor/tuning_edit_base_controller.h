#pragma once

#include <string>

#include "tuning_editor/playback_position_line_controller.h"

namespace tavrin {

// The horizontally scrolling edit area's own state: the key under which it keeps its scroll offset (a
// new key starts at the left edge) and the playback start. UI thread only.
class TuningEditBaseController {
 public:
  TuningEditBaseController();
  TuningEditBaseController(const TuningEditBaseController&) = delete;
  TuningEditBaseController& operator=(const TuningEditBaseController&) = delete;

  const std::string& scrollKey() const { return scrollKey_; }
  // A new unique key: the edit area shows the sentence from its left edge again.
  void resetScrollKey();

  PlaybackPositionLineController& playbackPositionLineController() { return playbackPositionLineController_; }
  const PlaybackPositionLineController& playbackPositionLineController() const {
    return playbackPositionLineController_;
  }

 private:
  std::string scrollKey_;
  PlaybackPositionLineController playbackPositionLineController_;
};

}  // namespace tavrin
