#pragma once

#include <memory>

#include "core/cancellation_token.h"

namespace tavrin {

// Owns the one token of a run; a new run gets a new manager. UI thread only.
class CancellationTokenManager {
 public:
  CancellationTokenManager() : token_(std::make_shared<CancellationToken>()) {}

  // Shared so that the steps of a run may keep the token while they work.
  std::shared_ptr<CancellationToken> token() const { return token_; }

  // Sets the flag and notifies its watchers; a second call has no further effect.
  void cancel() { token_->cancelled_.set(true); }

 private:
  std::shared_ptr<CancellationToken> token_;
};

}  // namespace tavrin
