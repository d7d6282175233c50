#pragma once

#include "app_model/app_model.h"
#include "main_window/command_playback.h"

namespace tavrin {

// The application model's playback behind the command interface and the app bar's player. The
// model must outlive it. UI thread only.
class AppModelCommandPlayback : public CommandPlayback {
 public:
  explicit AppModelCommandPlayback(AppModel& model) : model_(model) {}

  PlayingStateType playingState() const override { return model_.playingState(); }
  bool isPlayerActive() const override { return model_.isPlayerActive(); }
  QCoro::Task<void> play(PlayRequest request) override { return model_.play(request); }
  QCoro::Task<void> playStop() override { return model_.playStop(); }

 private:
  AppModel& model_;
};

}  // namespace tavrin
