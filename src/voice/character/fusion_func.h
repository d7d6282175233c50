#pragma once

#include <vector>

#include "voice/character/fusion.h"
#include "voice/voice_asset.h"
#include "voice/voice_asset_manager.h"

namespace tavrin {

namespace FusionFunc {
// One voice per fused key, in order: the installed voice, or the placeholder of a voice that is not
// installed.
std::vector<VoiceAsset> additional(const Fusion& fusion, const VoiceAssetManager& voices);
}  // namespace FusionFunc

}  // namespace tavrin
