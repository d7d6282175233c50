#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "main_window/player/audio_player_sources.h"
#include "platform/signal.h"
#include "text_blocks/block_text_presence.h"
#include "text_blocks/text_block_controller.h"
#include "voice/character/character_state.h"
#include "voice/lang_asset_manager.h"
#include "voice/loaded_dic_name_list_notifier.h"
#include "voice/voice_asset_manager.h"

namespace tavrin {

// The app bar player's view of the text block controller, the characters and the loaded voice
// dictionaries. It watches the key list, the selection, every listed block's character and whether
// its text is empty (the only thing of the text the player reads, so a keystroke that keeps it costs
// nothing), the character list, each used character and the loaded dictionary names. Everything given must
// outlive it. UI thread only.
class TextBlockPlayerSources : public AudioPlayerSources {
 public:
  TextBlockPlayerSources(TextBlockController& blocks, CharacterState& characters, const VoiceAssetManager& voices,
                         const LangAssetManager& langs, LoadedDicNameListNotifier& loaded);

  std::vector<int> keyList() const override;
  int selectedIndex() const override { return blocks_.getSelectedIndex(); }
  PlayerBlockState block(int key) const override;
  void goPreviousItem(int index) override { blocks_.goPreviousItem(index); }
  void goNextItem(int index) override { blocks_.goNextItem(index); }
  Subscription listen(std::function<void()> changed) override {
    return changed_.listen([changed] { changed(); });
  }

 private:
  // Follows the blocks and characters listed now.
  void watchItems();
  void onChanged();

  TextBlockController& blocks_;
  CharacterState& characters_;
  const VoiceAssetManager& voices_;
  const LangAssetManager& langs_;
  LoadedDicNameListNotifier& loaded_;
  Signal<> changed_;
  std::vector<Subscription> fixed_;
  std::vector<Subscription> items_;
  std::map<std::string, std::shared_ptr<CharacterNotifier>> characterCells_;
  BlockTextPresence texts_;
};

}  // namespace tavrin
