#include "characters/character_list_controller.h"

#include <algorithm>

#include "core/app_error.h"

namespace tavrin {

namespace {

int positionOf(const std::vector<std::string>& list, const std::string& key) {
  const auto it = std::find(list.begin(), list.end(), key);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

CharacterListController::CharacterListController(Services services, CharacterListFilterState filterState)
    : services_(services),
      filter_(std::move(filterState)),
      showingKeyList_(
          EqualValues::suppress,
          [this](const KeyList& keys, const CharacterListFilterState& filter) {
            return showingKeys(services_.characters.characterMap(), keys, filter);
          },
          services_.characters.characterKeyListProvider().cell(), filter_.cell()),
      selectedKey_(services_.characters.characterKeyListProvider().get().empty()
                       ? std::string()
                       : services_.characters.characterKeyListProvider().get().front()),
      selectedIndex_(
          EqualValues::suppress,
          [](const KeyList& showing, const std::string& selected) {
            return selected.empty() ? -1 : positionOf(showing, selected);
          },
          showingKeyList_, selectedKey_) {
  // The characters are loaded after the controller is made: the first character becomes selected then.
  firstSelection_ = services_.characters.characterKeyListProvider().listen([this](const KeyList& keys) {
    if (selectedKey_.get().empty() && !keys.empty()) selectedKey_.set(keys.front());
  });
}

CharacterListController::KeyList CharacterListController::showingKeys(const CharacterMap& characters,
                                                                      const KeyList& keys,
                                                                      const CharacterListFilterState& filter) {
  KeyList showing;
  for (const auto& key : keys) {
    const Character* character = characters.find(key);
    if (!character) continue;
    const bool visible = character->userCustom() ? filter.userCharacterVisibility : filter.standardCharacterVisibility;
    if (!visible) continue;
    if (character->name().find(filter.filterText) == std::string::npos) continue;
    showing.push_back(key);
  }
  return showing;
}

std::optional<std::string> CharacterListController::getCharacterKeyByShowingIndex(int index) const {
  const KeyList& showing = showingKeyList_.get();
  if (index < 0 || static_cast<std::size_t>(index) >= showing.size()) return std::nullopt;
  return showing[static_cast<std::size_t>(index)];
}

std::optional<std::string> CharacterListController::resolveDragPayload(const CharacterDragPayload& payload) const {
  return payload.resolve(showingKeyList_.get());
}

void CharacterListController::droppedCard(const std::string& targetKey, const std::string& draggedKey,
                                          CardDropType dropType) {
  auto& keyList = services_.characters.characterKeyListProvider();
  const int from = positionOf(keyList.get(), draggedKey);
  const int to = positionOf(keyList.get(), targetKey);
  if (from < 0 || to < 0 || from == to) return;
  services_.log.debug(std::to_string(from) + " => " + std::to_string(to) + " " + CardDropTypeFunc::name(dropType));
  if (to == from + 1 && dropType == CardDropType::onHiMid) {
    keyList.reorder(from + 1, from);
    return;
  }
  if (to == from - 1 && dropType == CardDropType::onLowMid) {
    keyList.reorder(from - 1, from);
    return;
  }
  int destination = 0;
  switch (dropType) {
    case CardDropType::onHi:
    case CardDropType::onHiMid:
      destination = to < from ? to : to - 1;
      break;
    case CardDropType::onLowMid:
    case CardDropType::onLow:
      destination = to < from ? to + 1 : to;
      break;
    default:
      throw StateError("Unexpected operation");
  }
  keyList.reorder(destination, from);
}

CharacterDropOutcome CharacterListController::dropOnCard(const CharacterDragPayload& payload, int targetShowingIndex,
                                                         CardDropType dropType) {
  const auto dragged = resolveDragPayload(payload);
  const auto target = getCharacterKeyByShowingIndex(targetShowingIndex);
  if (!dragged || !target) {
    services_.log.info("Character drop refused: the list changed while \"" + payload.key + "\" was dragged.");
    return CharacterDropOutcome::refused;
  }
  droppedCard(*target, *dragged, dropType);
  selectedKey_.set(*dragged);
  return CharacterDropOutcome::reordered;
}

void CharacterListController::onCharacterListScrolled(double offset) {
  characterListOffset_ = offset;
  smallCharacterListOffset_ = offset;
}

void CharacterListController::onSmallCharacterListScrolled(double offset) {
  characterListOffset_ = offset;
  smallCharacterListOffset_ = offset;
}

}  // namespace tavrin
