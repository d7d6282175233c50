#pragma once

#include <vector>

#include "voice/character/voice_style.h"
#include "voice/voice_asset.h"

namespace tavrin {

// Whether styles made from a voice's definitions carry the definitions' display names.
enum class StyleDisplayNames { fill, leaveEmpty };

// A voice's full style set as character styles: one per style definition, in the definitions' order,
// id = the definition's name, value 0.
namespace VoiceStyleFunc {
// The form of a new standard character and of styles added at load: the component names the voice
// and the definition (weights 1.0).
std::vector<VoiceStyle> loadForm(const VoiceAsset& voice, StyleDisplayNames names);
// The form of a fusion: display names filled, the default component.
std::vector<VoiceStyle> fusionForm(const VoiceAsset& voice);
}  // namespace VoiceStyleFunc

}  // namespace tavrin
