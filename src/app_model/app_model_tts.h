#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QCoro/QCoroTask>

#include "app_model/app_alerts.h"
#include "app_model/app_engine.h"
#include "core/l10n/app_localizations.h"
#include "core/log/log_sink.h"
#include "core/tuning/tuning_data.h"
#include "voice/character/character.h"

namespace tavrin {

// The speech part of the application model: one block's (or one preview's) tuning data becomes
// one synthesis request to the engine, and its outcome is logged. Keeps no state between requests.
// UI thread only; what it is given must outlive it.
class AppModelTTS {
 public:
  using Speaker = std::function<EngineCharacter(const Character&)>;
  // Called after a synthesis failed for another reason than an unloaded voice or a cancellation:
  // the run cannot end by itself then.
  using OnFailure = std::function<void()>;

  AppModelTTS(AppEngine& engine, LogSink& log, AppAlerts& alerts, const AppLocalizations& texts, Speaker speaker,
              OnFailure onFailure);

  // `textBlockIndex` is -1 for a preview. `text`, when given, is the block or sentence text: an
  // empty one requests nothing.
  QCoro::Task<void> play(int playbackPosition, Character character, TuningData tuningData, int textBlockIndex,
                         std::optional<std::string> text = std::nullopt);

 private:
  AppEngine& engine_;
  LogSink& log_;
  AppAlerts& alerts_;
  const AppLocalizations& texts_;
  Speaker speaker_;
  OnFailure onFailure_;
};

}  // namespace tavrin
