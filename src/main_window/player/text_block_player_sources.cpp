#include "main_window/player/text_block_player_sources.h"

#include <algorithm>

#include <QString>

#include "voice/character/character_func.h"

namespace tavrin {

TextBlockPlayerSources::TextBlockPlayerSources(TextBlockController& blocks, CharacterState& characters,
                                               const VoiceAssetManager& voices, const LangAssetManager& langs,
                                               LoadedDicNameListNotifier& loaded)
    : blocks_(blocks),
      characters_(characters),
      voices_(voices),
      langs_(langs),
      loaded_(loaded),
      texts_(blocks.store(), [this] { changed_.publish(); }) {
  fixed_.push_back(blocks_.keyListProvider().listen([this](const auto&) { onChanged(); }));
  fixed_.push_back(blocks_.selectedIndexProvider().listen([this](const int&) { onChanged(); }));
  fixed_.push_back(characters_.characterKeyListProvider().listen([this](const auto&) { onChanged(); }));
  fixed_.push_back(loaded_.cell().listen([this](const auto&) { onChanged(); }));
  watchItems();
}

std::vector<int> TextBlockPlayerSources::keyList() const {
  const auto& keys = blocks_.keyListProvider().get();
  return std::vector<int>(keys.begin(), keys.end());
}

PlayerBlockState TextBlockPlayerSources::block(int key) const {
  const TextBlock block = blocks_.itemProvider(key)->state();
  PlayerBlockState state;
  state.hasText = !QString::fromStdString(block.text()).isEmpty();
  const auto& listed = characters_.characterKeyListProvider().get();
  state.characterListed = std::find(listed.begin(), listed.end(), block.characterKey()) != listed.end();
  if (const Character* character = characters_.characterMap().find(block.characterKey())) {
    state.characterAvailable = CharacterFunc::isAvailable(*character, voices_, langs_);
    const auto voiceKeys = CharacterFunc::getVaxovdicKeyList(*character, voices_);
    state.voicesLoaded = std::all_of(voiceKeys.begin(), voiceKeys.end(),
                                     [this](const std::string& voiceKey) { return loaded_.contains(voiceKey); });
  }
  return state;
}

void TextBlockPlayerSources::onChanged() {
  watchItems();
  changed_.publish();
}

void TextBlockPlayerSources::watchItems() {
  items_.clear();
  std::map<std::string, std::shared_ptr<CharacterNotifier>> cells;
  for (int key : keyList()) {
    const auto notifier = blocks_.itemProvider(key);
    // A new character key is watched from the next change on.
    items_.push_back(notifier->cell().listen([this](const TextBlock&) { onChanged(); }));
    const std::string& characterKey = notifier->state().characterKey();
    if (characterKey.empty() || cells.contains(characterKey)) continue;
    const auto found = characterCells_.find(characterKey);
    cells[characterKey] = found != characterCells_.end() ? found->second : characters_.characterProvider(characterKey);
  }
  characterCells_ = std::move(cells);
  for (const auto& [key, cell] : characterCells_) {
    items_.push_back(cell->cell().listen([this](const Character&) { changed_.publish(); }));
  }
}

}  // namespace tavrin
