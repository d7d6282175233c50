#pragma once

#include <QCoro/QCoroTask>

#include "audio/pipeline/pipeline_lip_sync.h"

namespace tavrin {

// Lip sync as a playback run drives it: the application model readies it before synthesis starts
// and stops it with the playback; the synthesis pipeline feeds it the run's marks. UI thread only.
class PlaybackLipSync : public PipelineLipSync {
 public:
  // Replaces any running lip-sync worker by a fresh one; completes once its replies are heard.
  virtual QCoro::Task<void> ready() = 0;
  // Ends the running worker at once; the mouth closes.
  virtual void stop() = 0;
};

}  // namespace tavrin
