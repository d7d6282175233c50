#pragma once

#include "engine/operator/engine_character.h"
#include "voice/character/character.h"
#include "voice/voice_asset_manager.h"

namespace tavrin {

namespace EngineCharacterFunc {
// What the engine needs to speak for the character, taken from the character and its installed
// voices (a voice that is not installed gives the defaults of an empty voice).
EngineCharacter fromCharacter(const Character& character, const VoiceAssetManager& voices);
}  // namespace EngineCharacterFunc

}  // namespace tavrin
