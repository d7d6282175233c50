#include "text_blocks/voice_character_readiness.h"

#include <algorithm>

#include "voice/character/character_func.h"
#include "voice/character/character_state.h"
#include "voice/lang_asset_manager.h"
#include "voice/loaded_dic_name_list_notifier.h"
#include "voice/voice_asset_manager.h"

namespace tavrin {

VoiceCharacterReadiness::VoiceCharacterReadiness(CharacterState& characters, const VoiceAssetManager& voices,
                                                 const LangAssetManager& langs, LoadedDicNameListNotifier& loaded)
    : characters_(characters), voices_(voices), langs_(langs), loaded_(loaded) {
  loadedSubscription_ = loaded_.cell().changed().listen([this](const auto&) { changed_.publish(); });
  keysSubscription_ =
      characters_.characterKeyListProvider().cell().changed().listen([this](const auto&) { changed_.publish(); });
}

bool VoiceCharacterReadiness::isAvailable(const std::string& characterKey) const {
  const Character* character = characters_.characterMap().find(characterKey);
  return character && CharacterFunc::isAvailable(*character, voices_, langs_);
}

bool VoiceCharacterReadiness::isReady(const std::string& characterKey) const {
  const Character* character = characters_.characterMap().find(characterKey);
  if (!character) return false;
  const auto keys = CharacterFunc::getVaxovdicKeyList(*character, voices_);
  return std::all_of(keys.begin(), keys.end(), [this](const std::string& key) { return loaded_.contains(key); });
}

}  // namespace tavrin
