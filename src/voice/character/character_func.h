#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "voice/character/character.h"
#include "voice/lang_asset_manager.h"
#include "voice/voice_asset.h"
#include "voice/voice_asset_manager.h"

namespace tavrin {

// What synthesis, the screens and the commands ask of a character. A voice that is not installed
// counts as its placeholder (same key, dialect standard, colour FFFFFFFF, no styles), so nothing here
// fails on a missing voice.
namespace CharacterFunc {
VoiceAsset voice(const Character& character, const VoiceAssetManager& voices);

// The own voice's key without a fused voice; with one "<own>-<fused>-<p>", where p is 0 when the own
// voice leads the pitch, 1 when the fused voice does and -1 when the pitch base names neither.
std::string getVaxovdicKey(const Character& character, const VoiceAssetManager& voices);

// The own voice's key, then every fused key in order.
std::vector<std::string> getVaxovdicKeyList(const Character& character, const VoiceAssetManager& voices);

// The dialect key ("standard", "kansai") of the first fused voice, or of the own voice without one.
std::string getVaxoldicKey(const Character& character, const VoiceAssetManager& voices);

// Whether the character's language dictionary is installed.
bool isAvailable(const Character& character, const VoiceAssetManager& voices, const LangAssetManager& langs);
inline bool isNotAvailable(const Character& character, const VoiceAssetManager& voices, const LangAssetManager& langs) {
  return !isAvailable(character, voices, langs);
}

// The illustration's background colour (0xRRGGBB) when it has one within 0..0xFFFFFF; else the voice's
// AARRGGBB colour; 0xFFFFFFFF (opaque white) when the voice's colour text is not hexadecimal.
std::uint32_t getColorValue(const Character& character, const VoiceAssetManager& voices);
}  // namespace CharacterFunc

}  // namespace tavrin
