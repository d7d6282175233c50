#include "voice/character/character_state.h"

namespace tavrin {

std::shared_ptr<CharacterNotifier> CharacterState::characterProvider(const std::string& key) {
  std::erase_if(cells_, [](const auto& entry) { return entry.second.expired(); });
  if (auto live = cells_[key].lock()) return live;
  auto made = std::make_shared<CharacterNotifier>(key, characterMap_);
  cells_[key] = made;
  return made;
}

}  // namespace tavrin
