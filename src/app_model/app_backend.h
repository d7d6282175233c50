#pragma once

#include <memory>

#include "app_model/app_engine.h"
#include "audio/audio_player_controller.h"
#include "engine/operator/engine_operator.h"
#include "voice/lang_asset_manager.h"
#include "voice/voice_asset_manager.h"

namespace tavrin {

// What the application model's start builds for the screens: the engine, the audio player and the
// installed voices and languages. Handed over by `AppModel::init` as one value; it lives as long
// as the model.
struct AppBackend {
  std::shared_ptr<AppEngine> engine;
  // The operator behind `engine`; none when the engine is a test's fake.
  std::shared_ptr<EngineOperator> engineOperator;
  std::shared_ptr<AudioPlayerController> player;
  std::shared_ptr<VoiceAssetManager> voices;
  std::shared_ptr<LangAssetManager> langs;

  bool operator==(const AppBackend&) const = default;
};

}  // namespace tavrin
