#pragma once

#include "platform/subscription.h"
#include "text_blocks/text_editor_services.h"

namespace tavrin {

class CharacterState;
class LangAssetManager;
class LoadedDicNameListNotifier;
class VoiceAssetManager;

// Whether a character can speak, from the installed voice and language dictionaries and the voices
// the engine has loaded. A key missing from the character map is neither available nor ready.
// Everything given must outlive it. UI thread only.
class VoiceCharacterReadiness : public CharacterReadiness {
 public:
  VoiceCharacterReadiness(CharacterState& characters, const VoiceAssetManager& voices, const LangAssetManager& langs,
                          LoadedDicNameListNotifier& loaded);

  bool isAvailable(const std::string& characterKey) const override;
  bool isReady(const std::string& characterKey) const override;
  Signal<>& changed() override { return changed_; }

 private:
  CharacterState& characters_;
  const VoiceAssetManager& voices_;
  const LangAssetManager& langs_;
  LoadedDicNameListNotifier& loaded_;
  Signal<> changed_;
  Subscription loadedSubscription_;
  Subscription keysSubscription_;
};

}  // namespace tavrin
