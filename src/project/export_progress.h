#pragma once

#include "platform/signal.h"

namespace tavrin {

// The modal progress overlay of an export, a bar from 0.0 to 1.0 fed by `progress`. UI thread only.
class ExportProgress {
 public:
  virtual ~ExportProgress() = default;
  // `progress` outlives the overlay: it is hidden before the run's stream ends.
  virtual void showDialogLinear(Signal<double>& progress) = 0;
  virtual void hideDialog() = 0;
};

}  // namespace tavrin
