#pragma once

#include <vector>

#include "voice/character/fusion.h"
#include "voice/voice_asset.h"
#include "voice/voice_asset_manager.h"

namespace tavrin {

struct FusionFunc {
  // One voice per fused key, in order: the installed voice, or the placeholder of a voice that is not
  // installed.
  static std::vector<VoiceAsset> additional(const Fusion& fusion, const VoiceAssetManager& voices);
};

}  // namespace tavrin
