#pragma once

#include "platform/cell.h"

namespace tavrin {

class CancellationTokenManager;

// The cancelled flag of one run of work (a playback run): false when made, set only by its
// manager, never cleared. Read between the steps of the run. UI thread only.
class CancellationToken {
 public:
  CancellationToken() = default;
  CancellationToken(const CancellationToken&) = delete;
  CancellationToken& operator=(const CancellationToken&) = delete;

  bool isCancelled() const { return cancelled_.get(); }
  Cell<bool>& cancelled() { return cancelled_; }

 private:
  friend class CancellationTokenManager;

  Cell<bool> cancelled_{false, EqualValues::suppress};
};

}  // namespace tavrin
